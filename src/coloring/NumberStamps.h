// The piece numbers as ready-made images: one per number, pixel height and ink, resized
// from the number rendered once at a large size and coloured with its ink, so a frame
// copies each label as it stands instead of scaling and tinting thousands of copies.
#pragma once

#include "platform/core/Color.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class Texture2D;

class NumberStamps {
  public:
    NumberStamps(Color ink, Color selectedInk);
    ~NumberStamps();

    // The number `heightPixels` high in the ink of `selected`; null when there is no font.
    const Texture2D* Get(int number, int heightPixels, bool selected);
    // Drops every image made so far (they are made again on use).
    void Clear();

  private:
    const Texture2D* Master(int number);

    Color ink_;
    Color selectedInk_;
    std::vector<std::unique_ptr<Texture2D>> masters_;
    std::map<std::tuple<int, int, bool>, std::unique_ptr<Texture2D>> stamps_;
};
