// The persistent object that carries the interface texts: when created it adds the
// localization root to its object and loads the table of the interface language. One
// instance (the first) lives for the whole run; every scene has one, so a scene opened
// directly by a tool has its texts too.
#pragma once

#include "data/VelSingleMono.h"

class Config : public VelSingleMono<Config, SingletonRule::KeepFirst> {
  public:
    void Awake() override;
};
