// How much of the open picture is coloured, per palette colour and overall, counted from
// the pieces' own colours: a piece counts as filled when it shows its target colour. The
// colouring screen recounts after every tap (fill, undo, erase) and after restoring saved
// progress; the palette buttons and the top bar read the counts and follow `version`.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <optional>
#include <vector>

class ColoringPiece;

class ColorProgress : public VelSingleMono<ColorProgress> {
  public:
    struct Count {
        int total = 0;
        int filled = 0;
        float fraction() const {
            return total > 0 ? static_cast<float>(filled) / static_cast<float>(total) : 0.0f;
        }
        bool complete() const { return total > 0 && filled == total; }
        int unfilled() const { return total - filled; }
    };

    // `palette`: the picture's own colours in button order (its background entry included).
    void Recount(const std::vector<Ref<ColoringPiece>>& pieces, const std::vector<Color>& palette);
    // The colour pieces of `color`; zero for a colour no piece has.
    Count Of(Color color) const;
    // Every colour piece of the picture (background pieces have no target colour).
    Count Overall() const { return overall_; }
    // The colour's number: its place in the picture's palette from 1; 0 when no piece has it.
    int NumberOf(Color color) const;
    // The colour with the fewest unfilled pieces that still has some (the first on a tie).
    std::optional<Color> FewestUnfilled() const;
    const std::vector<Color>& colors() const { return colors_; }
    // Changes with every recount.
    uint64_t version() const { return version_; }

  private:
    int IndexOf(Color color) const;

    std::vector<Color> colors_;
    std::vector<Count> counts_;
    Count overall_;
    uint64_t version_ = 0;
};
