// A colour button's place in the palette: x is the page (the tag index), y the slot on
// that page. (-1, -1) means no button.
#pragma once

struct PaletteSlot {
    int x = -1;
    int y = -1;

    static constexpr PaletteSlot none() { return {}; }
    constexpr bool operator==(const PaletteSlot&) const = default;
};
