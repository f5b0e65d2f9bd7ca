// What a scene builder builds a screen with: the scale its art is drawn at (the canvas's
// scale factor, so art is rasterised once at its final pixel size) and the interface
// language its texts are written in, read once when the build starts.
#pragma once

#include "platform/core/Vector4.h"

#include <memory>
#include <string>

class Sprite;

struct Ui {
    explicit Ui(float artScale = 1.0f);

    float scale = 1.0f;
    bool chinese = false;

    // The text of the interface language.
    const char* Say(const char* english, const char* chineseText) const;
    // ui/<name>.svg as a sprite at the scale; nine-sliced when `border` is given.
    std::shared_ptr<Sprite> Art(const std::string& name, Vector4 border = {}) const;
};
