// Sizes its own rect to the min or preferred size of its content (its layout group or
// its text), per axis, keeping the anchors: the content of a scroll view grows with its
// list, a label's background with its text.
#pragma once

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    void setHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return fit_[1]; }
    void setVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

    const char* TypeName() const override { return "ContentSizeFitter"; }

  private:
    void FitAlongAxis(int axis);

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};
