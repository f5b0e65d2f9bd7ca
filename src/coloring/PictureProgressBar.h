// The picture's overall progress in the colouring screen's top bar: a bar that fills with
// the share of colour pieces showing their own colour, and that share in per cent.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

class RectTransform;
class Text;

class PictureProgressBar : public Component {
  public:
    // The bar's filled part: its right anchor follows the progress.
    Ref<RectTransform> fill;
    Ref<Text> label;

    void Update() override;

  private:
    uint64_t shownVersion_ = 0;
};
