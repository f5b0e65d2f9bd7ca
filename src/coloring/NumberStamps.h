// The piece numbers as ready-made images: one per number, pixel height and ink, resized
// from the number rendered once at a large size and coloured with its ink, and cut to where
// it has ink. They are packed side by side into a few shared sheets, so a frame copies
// thousands of labels out of the same one or two textures instead of switching texture
// for every label.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/Color32.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class Texture2D;

class NumberStamps {
  public:
    // The inked pixels of a label: `source` (uv, origin bottom-left) of `sheet`, `pixelWidth`
    // x `pixelHeight` pixels, which sit `left` pixels right of and `bottom` pixels above the
    // corner of the whole label, `width` wide.
    struct Stamp {
        const Texture2D* sheet = nullptr; // null when the number leaves no ink at this size
        Rect source;
        int pixelWidth = 0;
        int pixelHeight = 0;
        int left = 0;
        int bottom = 0;
        int width = 0;
    };

    // The side of a sheet, a power of two so that its uv coordinates are exact.
    static constexpr int kSheetSize = 512;

    NumberStamps(Color ink, Color selectedInk);
    ~NumberStamps();

    // The number `heightPixels` high in the ink of `selected`; null when there is no font.
    // A new stamp reaches its sheet's texture with the next Apply.
    const Stamp* Get(int number, int heightPixels, bool selected);
    // Hands the sheets changed since the last call to the renderer.
    void Apply();
    // Drops every image made so far (they are made again on use).
    void Clear();

  private:
    struct Sheet {
        std::unique_ptr<Texture2D> texture;
        std::vector<Color32> pixels; // top-down
        int side = kSheetSize;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        bool changed = false;
    };

    const Texture2D* Master(int number);
    Stamp Pack(const std::vector<Color32>& pixels, int width, int height);
    // The sheet and top-left corner with room for a width x height image.
    Sheet& Room(int width, int height, int& x, int& y);

    Color ink_;
    Color selectedInk_;
    std::vector<std::unique_ptr<Texture2D>> masters_;
    std::map<std::tuple<int, int, bool>, Stamp> stamps_;
    std::vector<Sheet> sheets_;
};
