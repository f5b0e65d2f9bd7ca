// The generated pictures of about 50, 500 and 5 000 shapes that benchmarks, tests and
// `fennick --picture` share: curved pieces, circles and rounded rectangles on the colour
// layer over a white background, and a stroked line layer. The same count always gives
// the same document.
#pragma once

#include <string>

class GeneratedPicture {
  public:
    // A 1920 x 1080 picture; `shapes` counts every element.
    static std::string Make(int shapes);
    static constexpr int kSizes[] = {50, 500, 5000};
};
