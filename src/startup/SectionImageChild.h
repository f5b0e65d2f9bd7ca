// A section element that is an image.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "startup/sectionChild.h"

class SectionImageChild : public sectionChild {
  public:
    explicit SectionImageChild(Image* image) : selfImage(image) {}

    Ref<Image> selfImage;

    void Init() override;
    void DoColorClear() override;
    void DoColor() override;
};
