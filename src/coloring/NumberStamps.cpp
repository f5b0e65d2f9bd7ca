/*
 * Turns a number into a tinted label image and packs it into a shared sheet. Get looks the label
 * up by number, height and selection; on a miss it scales the number's master image, tints it and
 * lets Pack copy the inked part to the spot Room reserves. That copy only reaches the sheet's
 * pixel buffer, so Apply has to run before the texture shows it. Clear empties stamps and sheets
 * together, because stamps point at sheet textures, while the masters stay for reuse.
 */
#include "coloring/NumberStamps.h"

#include "coloring/PieceNumbers.h"
#include "platform/render/Color32.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Font.h"
#include "platform/text/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Bilinear resize (pixel centres mapped onto each other, edges clamped) of top-down
// pixels, each channel multiplied by the ink.
std::vector<Color32> ResizeInked(const Texture2D& source, int width, int height, Color ink) {
    const std::vector<Color32>& src = source.pixelsTopDown();
    const int sw = source.width();
    const int sh = source.height();
    const float sx = static_cast<float>(sw) / static_cast<float>(width);
    const float sy = static_cast<float>(sh) / static_cast<float>(height);
    const float mod[4] = {ink.r, ink.g, ink.b, ink.a};
    std::vector<Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The half-pixel shifts line up pixel centres. Shrinking 4 rows to 2 gives sy = 2, so row
        // 0 samples at 0.5 * 2 - 0.5 = 0.5, midway between source rows 0 and 1. Enlarging 2 rows
        // to 4 gives -0.25 for row 0, which the clamp lifts to 0.
        float fy = std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(sh - 1));
        int y0 = static_cast<int>(fy);
        // On the last source row y1 equals y0, so the blend never reads past the image.
        int y1 = std::min(y0 + 1, sh - 1);
        float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            float fx =
                std::clamp((static_cast<float>(x) + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(sw - 1));
            int x0 = static_cast<int>(fx);
            int x1 = std::min(x0 + 1, sw - 1);
            float tx = fx - static_cast<float>(x0);
            const Color32* p[4] = {
                &src[static_cast<size_t>(y0 * sw + x0)], &src[static_cast<size_t>(y0 * sw + x1)],
                &src[static_cast<size_t>(y1 * sw + x0)], &src[static_cast<size_t>(y1 * sw + x1)]};
            // The weights sum to 1, so flat areas keep their value. With tx = 0.25 and ty = 0.5
            // they are 0.375, 0.125, 0.375 and 0.125.
            const float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            float c[4] = {0, 0, 0, 0};
            for (int i = 0; i < 4; ++i) {
                c[0] += w[i] * p[i]->r;
                c[1] += w[i] * p[i]->g;
                c[2] += w[i] * p[i]->b;
                c[3] += w[i] * p[i]->a;
            }
            // The ink acts as a factor per channel: 255 times an ink of 0.5 is 127.5, stored as
            // 128. The clamp keeps ink values outside 0 to 1 from wrapping round in the 8-bit
            // result.
            auto byte = [&](int channel) {
                return static_cast<uint8_t>(std::clamp(std::lround(c[channel] * mod[channel]), 0L, 255L));
            };
            out[static_cast<size_t>(y * width + x)] = Color32(byte(0), byte(1), byte(2), byte(3));
        }
    }
    return out;
}

// The smallest rectangle of `pixels` (top-down, width x height) that holds all their ink:
// x, y (from the top), width, height; width 0 when there is no ink.
struct InkBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

InkBox FindInk(const std::vector<Color32>& pixels, int width, int height) {
    // The bounds start inverted so that the first inked pixel sets all four; maxX still being -1
    // afterwards means no pixel had any alpha.
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[static_cast<size_t>(y * width + x)].a > 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // Both bounds are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide.
    return maxX < 0 ? InkBox{} : InkBox{minX, minY, maxX - minX + 1, maxY - minY + 1};
}
} // namespace

NumberStamps::NumberStamps(Color ink, Color selectedInk) : ink_(ink), selectedInk_(selectedInk) {}
NumberStamps::~NumberStamps() = default;

// Pointers that Get returned earlier dangle after this, and so do the sheet pointers inside copied
// stamps.
void NumberStamps::Clear() {
    stamps_.clear();
    sheets_.clear();
}

void NumberStamps::Apply() {
    for (Sheet& sheet : sheets_) {
        // The flag gathers all stamps packed since the last call into one upload per sheet.
        if (sheet.changed) {
            sheet.texture->SetPixelsTopDown(sheet.pixels);
            sheet.texture->Apply();
            sheet.changed = false;
        }
    }
}

// Uses the number as an index and grows the list to fit, so it must not be negative; Get checks
// that first. Without a font the slot stays null and the next call tries again. An image without
// area is kept but reported as null, so it is not rendered twice.
const Texture2D* NumberStamps::Master(int number) {
    if (static_cast<size_t>(number) >= masters_.size()) {
        masters_.resize(static_cast<size_t>(number) + 1);
    }
    std::unique_ptr<Texture2D>& master = masters_[static_cast<size_t>(number)];
    if (!master) {
        if (std::shared_ptr<Font> font = Font::Default(PieceNumbers::kGlyphPixels)) {
            // Rendered in white because ResizeInked multiplies by the ink: white times the ink is
            // the ink itself.
            master = TextRenderer::Render(*font, std::to_string(number), Color32(255, 255, 255, 255));
        }
    }
    return master && master->width() > 0 && master->height() > 0 ? master.get() : nullptr;
}

const NumberStamps::Stamp* NumberStamps::Get(int number, int heightPixels, bool selected) {
    if (number < 0 || heightPixels <= 0) {
        return nullptr;
    }
    auto key = std::make_tuple(number, heightPixels, selected);
    // Labels without ink are found here too, as stamps with a null sheet. A null result is not
    // stored, so a failed number is tried again on the next call.
    if (auto found = stamps_.find(key); found != stamps_.end()) {
        return &found->second;
    }
    const Texture2D* master = Master(number);
    if (!master) {
        return nullptr;
    }
    // Keeps the master's proportions: a 120 x 200 master at height 50 becomes 30 wide. At least
    // one pixel remains, however narrow the label gets.
    int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(master->width()) *
                                                         static_cast<float>(heightPixels) /
                                                         static_cast<float>(master->height()))));
    // Map entries do not move when others are added, so the returned pointer holds until Clear.
    return &(stamps_[key] = Pack(ResizeInked(*master, width, heightPixels, selected ? selectedInk_ : ink_),
                                 width, heightPixels));
}

NumberStamps::Stamp NumberStamps::Pack(const std::vector<Color32>& pixels, int width, int height) {
    Stamp stamp;
    stamp.width = width;
    const InkBox ink = FindInk(pixels, width, height);
    // A blank label takes no room in a sheet, yet its stamp still carries the full width.
    if (ink.width == 0) {
        return stamp;
    }
    int x = 0;
    int y = 0;
    Sheet& sheet = Room(ink.width, ink.height, x, y);
    for (int row = 0; row < ink.height; ++row) {
        // Both buffers are top-down, so rows copy straight across; only the row lengths differ,
        // `width` here and the sheet's side there.
        auto from = pixels.begin() + (ink.y + row) * width + ink.x;
        std::copy(from, from + ink.width, sheet.pixels.begin() + (y + row) * sheet.side + x);
    }
    sheet.changed = true;
    const float side = static_cast<float>(sheet.side);
    // Points at the texture, not at the Sheet: sheets_ may move its elements when it grows, while
    // the texture owned by the unique_ptr stays where it is. For the same reason the `sheet`
    // reference is only good until the next Room call.
    stamp.sheet = sheet.texture.get();
    // Flips from top-down rows to uv with its origin at the bottom: ink 20 high at y = 0 of a 512
    // sheet starts at v = 492 / 512.
    stamp.source = Rect(static_cast<float>(x) / side, static_cast<float>(sheet.side - y - ink.height) / side,
                        static_cast<float>(ink.width) / side, static_cast<float>(ink.height) / side);
    stamp.pixelWidth = ink.width;
    stamp.pixelHeight = ink.height;
    stamp.left = ink.x;
    // The empty rows under the ink: a label 50 high with ink 30 high from row 8 leaves 50 - 8 - 30
    // = 12.
    stamp.bottom = height - ink.y - ink.height;
    return stamp;
}

// Reserves the place as well as finding it, so each call must be followed by one copy of that
// size. Only the newest sheet is tried; space left in earlier ones is not used again.
NumberStamps::Sheet& NumberStamps::Room(int width, int height, int& x, int& y) {
    // Shelves: images left to right in rows as high as their tallest, a new sheet when full.
    if (!sheets_.empty()) {
        Sheet& last = sheets_.back();
        // With shelfX at 500, an image 20 wide would end at 520 in a 512 sheet, so a new shelf
        // opens below the tallest image of the current one.
        if (last.shelfX + width > last.side) {
            last.shelfY += last.shelfHeight;
            last.shelfX = 0;
            last.shelfHeight = 0;
        }
        if (last.shelfX + width <= last.side && last.shelfY + height <= last.side) {
            x = last.shelfX;
            y = last.shelfY;
            last.shelfX += width;
            last.shelfHeight = std::max(last.shelfHeight, height);
            return last;
        }
    }
    // A label larger than a sheet gets a sheet of its own size (a power of two as well).
    int side = kSheetSize;
    // Doubling keeps the side a power of two: a label 700 wide gets a 1024 sheet.
    while (side < width || side < height) {
        side *= 2;
    }
    Sheet& sheet = sheets_.emplace_back();
    sheet.side = side;
    sheet.texture = std::make_unique<Texture2D>(side, side);
    sheet.pixels.assign(static_cast<size_t>(side) * static_cast<size_t>(side), Color32(0, 0, 0, 0));
    // The image being placed takes the top-left corner, so the first shelf already starts behind
    // it.
    sheet.shelfX = width;
    sheet.shelfHeight = height;
    x = 0;
    y = 0;
    return sheet;
}
