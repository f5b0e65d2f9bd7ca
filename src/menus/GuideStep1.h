// The menu step of group "B": an overlay over the menu with one highlighted cell, bound to
// the catalogue's first picture. Entering it ends the step (the cell is the tutorial item).
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

class SvgItem;

class GuideStep1 : public VelSingleMono<GuideStep1> {
  public:
    Ref<SvgItem> svgItem;

    void InitStep1();
};
