// The piece numbers as ready-made images: one per number, pixel height and ink, resized
// from the number rendered once at a large size and coloured with its ink, so a frame
// copies the inked part of each label as it stands instead of scaling and tinting thousands of copies.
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
    // The inked pixels of a label, cut to where the number has ink: `image` sits `left`
    // pixels right of and `bottom` pixels above the corner of the whole label, `width` wide.
    struct Stamp {
        std::unique_ptr<Texture2D> image; // null when the number leaves no ink at this size
        int left = 0;
        int bottom = 0;
        int width = 0;
    };

    NumberStamps(Color ink, Color selectedInk);
    ~NumberStamps();

    // The number `heightPixels` high in the ink of `selected`; null when there is no font.
    const Stamp* Get(int number, int heightPixels, bool selected);
    // Drops every image made so far (they are made again on use).
    void Clear();

  private:
    const Texture2D* Master(int number);

    Color ink_;
    Color selectedInk_;
    std::vector<std::unique_ptr<Texture2D>> masters_;
    std::map<std::tuple<int, int, bool>, Stamp> stamps_;
};
