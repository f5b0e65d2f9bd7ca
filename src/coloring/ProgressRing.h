// A ring around a palette button that fills clockwise from the top as its colour's pieces
// are filled: an arc between the rect's edge and `thickness` inside it, in the graphic's
// colour, over a faint full ring.
#pragma once

#include "platform/ui/Graphic.h"

class ProgressRing : public Graphic {
  public:
    // Segments of a full circle.
    static constexpr int kSegments = 64;

    float fraction() const { return fraction_; }
    // 0 (empty) to 1 (full); clamped.
    void setFraction(float fraction);
    float thickness() const { return thickness_; }
    void setThickness(float thickness);
    Color trackColor() const { return trackColor_; }
    void setTrackColor(Color color);

    void Draw(RenderContext& context, float alpha) override;
    bool Raycast(Vector2) const override { return false; }
    const char* TypeName() const override { return "ProgressRing"; }

  private:
    void DrawArc(RenderContext& context, float from, float to, Color color) const;

    float fraction_ = 0.0f;
    float thickness_ = 8.0f;
    Color trackColor_ = Color::clear();
};
