#include "coloring/PieceNumbers.h"

#include "coloring/GamingUI.h"
#include "coloring/PieceState.h"
#include "picture/ColoringPiece.h"
#include "picture/SvgPivot.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kMillimetresPerInch = 25.4f;
// Label height per inscribed radius: one digit is narrow, two need more room across.
constexpr float kOneDigitHeight = 1.35f;
constexpr float kTwoDigitHeight = 1.0f;
const Color kNumberInk{0.29f, 0.27f, 0.33f, 0.55f};
const Color kSelectedInk{0.16f, 0.14f, 0.2f, 1.0f};

int NumberIn(const std::vector<Color>& palette, Color color) {
    for (size_t i = 0; i < palette.size(); ++i) {
        if (palette[i].ApproximatelyEquals(color)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}
} // namespace

PieceNumbers::PieceNumbers() : stamps_(kNumberInk, kSelectedInk) {}
PieceNumbers::~PieceNumbers() = default;

void PieceNumbers::Awake() {
    overlayId_ = RenderSystem::Instance().AddOverlay(kOverlayOrder, [this](RenderContext& c) { Draw(c); });
}

void PieceNumbers::OnDestroy() {
    RenderSystem::Instance().RemoveOverlay(overlayId_);
}

void PieceNumbers::Place(const std::vector<Ref<ColoringPiece>>& pieces, const std::vector<Color>& palette) {
    placed_.clear();
    stamps_.Clear();
    for (const Ref<ColoringPiece>& piece : pieces) {
        if (!piece || piece->isBg || !piece->mesh) {
            continue;
        }
        int number = NumberIn(palette, piece->defaultColor.color);
        PieceLabelPlacement::Label label =
            PieceLabelPlacement::Place(piece->mesh->vertices(), piece->mesh->triangles());
        if (number > 0 && label.radius > 0.0f) {
            placed_.push_back({piece, number, label});
        }
    }
}

const PieceNumbers::Placed* PieceNumbers::PlacedOf(const ColoringPiece& piece) const {
    for (const Placed& p : placed_) {
        if (p.piece.get() == &piece) {
            return &p;
        }
    }
    return nullptr;
}

float PieceNumbers::MinReadablePixels() const {
    return std::max(kMinReadablePixels, kMinReadableMillimetres / kMillimetresPerInch * Screen::dpi());
}

std::vector<PieceNumbers::Visible> PieceNumbers::VisibleLabels(const Camera& camera) const {
    std::vector<Visible> visible;
    GamingUI* ui = GamingUI::Instance();
    SvgPivot* root = SvgPivot::Instance();
    if (!shown || !ui || !ui->playing || !root || placed_.empty()) {
        return visible;
    }
    float pixelsPerUnit = static_cast<float>(Screen::height()) / (2.0f * camera.orthographicSize());
    float scale = root->transform()->localScale().x * pixelsPerUnit;
    float minHeight = MinReadablePixels();
    float maxHeight = std::max(minHeight, kMaxHeightOfWidth * static_cast<float>(Screen::width()));
    const bool anySelected = !(ui->toggleOnPos == PaletteSlot::none());
    const Color selected = ui->curPaintColor.color;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    for (const Placed& p : placed_) {
        float factor = p.number < 10 ? kOneDigitHeight : kTwoDigitHeight;
        float h = std::min(p.label.radius * scale * factor, maxHeight);
        if (h < minHeight || !p.piece || !PieceState::IsUnfilled(*p.piece)) {
            continue;
        }
        Vector3 world = p.piece->transform()->TransformPoint({p.label.point.x, p.label.point.y, 0.0f});
        Vector3 screen = camera.WorldToScreenPoint(world);
        if (screen.x < -h || screen.y < -h || screen.x > width + h || screen.y > height + h) {
            continue;
        }
        bool isSelected = anySelected && p.piece->defaultColor.color.ApproximatelyEquals(selected);
        visible.push_back({{screen.x, screen.y}, isSelected ? h * kSelectedScale : h, p.number, isSelected});
    }
    return visible;
}

void PieceNumbers::Draw(RenderContext& context) {
    Camera* camera = Camera::main();
    if (!camera || !shown) {
        return;
    }
    // Each label is copied pixel for pixel from a ready-made image of its size and ink, the
    // cheapest copy the renderer has; its left and bottom edges sit on whole pixels.
    const float scale = context.scale();
    for (const Visible& label : VisibleLabels(*camera)) {
        int heightPixels = static_cast<int>(std::lround(label.height * scale));
        const NumberStamps::Stamp* stamp = stamps_.Get(label.number, heightPixels, label.selected);
        if (!stamp) {
            return;
        }
        if (!stamp->image) {
            continue;
        }
        float left = std::round(label.screen.x * scale - static_cast<float>(stamp->width) / 2.0f) +
                     static_cast<float>(stamp->left);
        float bottom = std::round(label.screen.y * scale - static_cast<float>(heightPixels) / 2.0f) +
                       static_cast<float>(stamp->bottom);
        const Texture2D& image = *stamp->image;
        Rect rect(left / scale, bottom / scale, static_cast<float>(image.width()) / scale,
                  static_cast<float>(image.height()) / scale);
        context.DrawTexture(image, rect);
    }
}
