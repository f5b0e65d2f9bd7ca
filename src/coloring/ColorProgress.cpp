#include "coloring/ColorProgress.h"

#include "coloring/PieceState.h"
#include "picture/ColoringPiece.h"

void ColorProgress::Recount(const std::vector<Ref<ColoringPiece>>& pieces,
                            const std::vector<Color>& palette) {
    colors_ = palette;
    counts_.assign(palette.size(), Count{});
    overall_ = Count{};
    for (const Ref<ColoringPiece>& piece : pieces) {
        if (!piece || piece->isBg) {
            continue;
        }
        bool filled = PieceState::IsCorrect(*piece);
        ++overall_.total;
        overall_.filled += filled ? 1 : 0;
        int index = IndexOf(piece->defaultColor.color);
        if (index >= 0) {
            ++counts_[static_cast<size_t>(index)].total;
            counts_[static_cast<size_t>(index)].filled += filled ? 1 : 0;
        }
    }
    ++version_;
}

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
    return index >= 0 && counts_[static_cast<size_t>(index)].total > 0 ? index + 1 : 0;
}

std::optional<Color> ColorProgress::FewestUnfilled() const {
    std::optional<Color> fewest;
    int fewestCount = 0;
    for (size_t i = 0; i < counts_.size(); ++i) {
        int unfilled = counts_[i].unfilled();
        if (unfilled > 0 && (!fewest || unfilled < fewestCount)) {
            fewest = colors_[i];
            fewestCount = unfilled;
        }
    }
    return fewest;
}
