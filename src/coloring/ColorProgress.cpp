/*
 * Recount walks the pieces and rebuilds all the counts; the queries then read the stored results
 * without touching the pieces. colors_ and counts_ run in parallel, so an index from IndexOf is
 * valid in both. Colours are matched to the palette approximately, while the lookup table inside
 * Recount compares exact bits.
 */
#include "coloring/ColorProgress.h"

#include "coloring/PieceState.h"
#include "picture/ColoringPiece.h"

#include <bit>
#include <unordered_map>

namespace {
// A colour's exact bits: pieces of one target colour share them.
struct ColorBits {
    size_t operator()(const Color& c) const {
        size_t h = 0;
        for (float channel : {c.r, c.g, c.b, c.a}) {
            // Multiplying before each channel makes the order count, so swapped channels normally
            // give different hashes.
            h = h * 1000003u ^ std::bit_cast<uint32_t>(channel);
        }
        return h;
    }
};
struct SameBits {
    // Comparing bits keeps equality in line with the hash: with float ==, 0.0 and -0.0 would be
    // equal yet hash differently, which an unordered_map does not allow.
    bool operator()(const Color& a, const Color& b) const {
        return std::bit_cast<uint32_t>(a.r) == std::bit_cast<uint32_t>(b.r) &&
               std::bit_cast<uint32_t>(a.g) == std::bit_cast<uint32_t>(b.g) &&
               std::bit_cast<uint32_t>(a.b) == std::bit_cast<uint32_t>(b.b) &&
               std::bit_cast<uint32_t>(a.a) == std::bit_cast<uint32_t>(b.a);
    }
};
} // namespace

void ColorProgress::Recount(const std::vector<Ref<ColoringPiece>>& pieces,
                            const std::vector<Color>& palette) {
    // Must be set before the loop, since IndexOf searches colors_.
    colors_ = palette;
    counts_.assign(palette.size(), Count{});
    overall_ = Count{};
    // Each target colour is looked up in the palette once, not once per piece.
    std::unordered_map<Color, int, ColorBits, SameBits> indexOf;
    for (const Ref<ColoringPiece>& piece : pieces) {
        if (!piece || piece->isBg) {
            continue;
        }
        bool filled = PieceState::IsCorrect(*piece);
        // Counted before the palette lookup, so a piece whose colour is not in the palette still
        // counts overall, though under no colour.
        ++overall_.total;
        overall_.filled += filled ? 1 : 0;
        const Color& target = piece->defaultColor.color;
        auto known = indexOf.find(target);
        if (known == indexOf.end()) {
            // A miss is stored as -1 too, so an unmatched colour is also searched for once.
            known = indexOf.emplace(target, IndexOf(target)).first;
        }
        const int index = known->second;
        if (index >= 0) {
            ++counts_[static_cast<size_t>(index)].total;
            counts_[static_cast<size_t>(index)].filled += filled ? 1 : 0;
        }
    }
    ++version_;
}

// The first approximate match wins: if two palette entries are nearly equal, the pieces of both
// count under the earlier one and the later one stays at zero.
int ColorProgress::IndexOf(Color color) const {
    for (size_t i = 0; i < colors_.size(); ++i) {
        if (colors_[i].ApproximatelyEquals(color)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ColorProgress::Count ColorProgress::Of(Color color) const {
    int index = IndexOf(color);
    return index >= 0 ? counts_[static_cast<size_t>(index)] : Count{};
}

int ColorProgress::NumberOf(Color color) const {
    int index = IndexOf(color);
    // Entries without pieces keep their place: if entry 0 has none, the colour at entry 1 still
    // has number 2.
    return index >= 0 && counts_[static_cast<size_t>(index)].total > 0 ? index + 1 : 0;
}

std::optional<Color> ColorProgress::FewestUnfilled() const {
    std::optional<Color> fewest;
    int fewestCount = 0;
    for (size_t i = 0; i < counts_.size(); ++i) {
        int unfilled = counts_[i].unfilled();
        // Finished colours are skipped, and the strict comparison keeps the earlier colour on a
        // tie: unfilled counts 0, 3, 2, 2 give the third colour.
        if (unfilled > 0 && (!fewest || unfilled < fewestCount)) {
            fewest = colors_[i];
            fewestCount = unfilled;
        }
    }
    return fewest;
}
