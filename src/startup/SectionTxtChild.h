// A section element that is a text.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "startup/sectionChild.h"

class SectionTxtChild : public sectionChild {
  public:
    explicit SectionTxtChild(Text* text) : selfText(text) {}

    Ref<Text> selfText;

    void Init() override;
    void DoColorClear() override;
    void DoColor() override;
};
