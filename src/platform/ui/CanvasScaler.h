// How many screen pixels one layout unit of a canvas is. The game's canvases scale with
// the screen from a reference resolution of 1080 x 1920 (portrait), matching the width:
// on a 540-pixel-wide window one unit is half a pixel. Leaves out the expand/shrink match
// modes and physical-size scaling.
#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/UIBehaviour.h"

class CanvasScaler : public UIBehaviour {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void setUiScaleMode(ScaleMode mode);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 resolution);
    // 0 matches the width, 1 the height; values between blend the two on a log scale.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    // The factor in ConstantPixelSize mode.
    float scaleFactor() const { return constantScale_; }
    void setScaleFactor(float factor);

    // Screen pixels per layout unit for a screen of that size.
    float ComputeScaleFactor(Vector2 screenSize) const;

    const char* TypeName() const override { return "CanvasScaler"; }

  private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};
