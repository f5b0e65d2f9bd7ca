#include "Design.h"

namespace picturegen {

std::vector<Design> AllDesigns() {
    std::vector<Design> all;
    for (auto list : {MandalaDesigns}) {
        for (Design& design : list()) {
            all.push_back(std::move(design));
        }
    }
    return all;
}

void AddRimLight(LabelCanvas& canvas, std::vector<int> paints, double shadowWidth, double lightWidth) {
    if (paints.empty()) {
        for (std::size_t i = 0; i < canvas.Paints().size(); ++i) {
            if (canvas.Paints()[i].layer != Layer::Bg) {
                paints.push_back(static_cast<int>(i));
            }
        }
    }
    const int shadow = canvas.AddOverlay("#4a3858", 0.2, false);
    const int light = canvas.AddOverlay("#fff8e7", 0.4, true);
    canvas.OverlayRim(shadow, paints, {-shadowWidth, -shadowWidth});
    canvas.OverlayRim(light, paints, {lightWidth, lightWidth});
}

} // namespace picturegen
