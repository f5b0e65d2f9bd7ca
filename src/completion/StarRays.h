// The rays that turn behind the finished picture: thin wedges from the rect's centre to
// its edge, in the graphic's colour, drawn as triangles whose outer edges fade out over
// about a screen pixel, so they stay smooth at every angle the star turns through (a
// turned picture of them would be sampled with jagged edges).
#pragma once

#include "platform/ui/Graphic.h"

class StarRays : public Graphic {
  public:
    static constexpr int kRays = 12;
    // Half the angle of one ray, and how far it reaches (a fraction of half the rect).
    static constexpr float kHalfWidthDegrees = 5.0f;
    static constexpr float kReach = 0.965f;
    // How wide the soft edge is, in screen pixels.
    static constexpr float kEdgePixels = 1.25f;

    void Draw(RenderContext& context, float alpha) override;
    const char* TypeName() const override { return "StarRays"; }
};
