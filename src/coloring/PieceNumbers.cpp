/*
 * Works in two stages: Place runs once per picture and fixes each label in the picture root's
 * space, then Draw runs as a render overlay and maps those labels to the screen. VisibleLabels
 * narrows them by grid, size, screen and paint state, and Draw copies a ready-made stamp for each
 * one left. An entry's index in the grid is its position in placed_, so the two are rebuilt
 * together.
 */
#include "coloring/PieceNumbers.h"

#include "coloring/GamingUI.h"
#include "coloring/PieceState.h"
#include "picture/ColoringPiece.h"
#include "picture/SvgPivot.h"
#include "platform/core/Matrix4x4.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float kMillimetresPerInch = 25.4f;
// Label height per inscribed radius: one digit is narrow, two need more room across.
constexpr float kOneDigitHeight = 1.35f;
constexpr float kTwoDigitHeight = 1.0f;
const Color kNumberInk{0.29f, 0.27f, 0.33f, 0.55f};
const Color kSelectedInk{0.16f, 0.14f, 0.2f, 1.0f};

// Numbers start at 1 and the first matching palette entry wins; 0 means the colour is not in the
// palette.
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
    // The callback captures this, so OnDestroy has to remove the overlay before the object goes
    // away.
    overlayId_ = RenderSystem::Instance().AddOverlay(kOverlayOrder, [this](RenderContext& c) { Draw(c); });
}

void PieceNumbers::OnDestroy() {
    RenderSystem::Instance().RemoveOverlay(overlayId_);
}

// Drops everything held for the previous picture first. Backgrounds, pieces without a mesh,
// colours outside the palette and pieces without area get no entry, and PlacedOf returns null for
// them.
void PieceNumbers::Place(const std::vector<Ref<ColoringPiece>>& pieces, const std::vector<Color>& palette) {
    placed_.clear();
    placedIndex_.clear();
    stamps_.Clear();
    const SvgPivot* root = SvgPivot::Instance();
    const Matrix4x4 worldToRoot = root ? root->transform()->worldToLocalMatrix() : Matrix4x4::identity();
    std::vector<PieceLabelGrid::Entry> entries;
    for (const Ref<ColoringPiece>& piece : pieces) {
        if (!piece || piece->isBg || !piece->mesh) {
            continue;
        }
        int number = NumberIn(palette, piece->defaultColor.color);
        PieceLabelPlacement::Label label =
            PieceLabelPlacement::Place(piece->mesh->vertices(), piece->mesh->triangles());
        if (number <= 0 || label.radius <= 0.0f) {
            continue;
        }
        // Pieces never move within the picture: their labels are placed in the root's space
        // once, and a frame maps them to the screen with one transform.
        const Matrix4x4 toRoot = worldToRoot * piece->transform()->localToWorldMatrix();
        const Vector3 at = toRoot.MultiplyPoint3x4({label.point.x, label.point.y, 0.0f});
        // The length of the transformed x axis stands for the whole scale, which is exact when the
        // piece is scaled evenly.
        const float scale = toRoot.MultiplyVector({1.0f, 0.0f, 0.0f}).magnitude();
        PieceLabelPlacement::Label inRoot{{at.x, at.y}, label.radius * scale};
        // The index is read before the push below, so it is the position the new element is about
        // to take.
        placedIndex_[piece.get()] = placed_.size();
        entries.push_back({inRoot.point, inRoot.radius, placed_.size()});
        placed_.push_back({piece, number, label, inRoot});
    }
    grid_.Build(std::move(entries));
}

// The pointer leads into placed_, so it is valid only until the next Place.
const PieceNumbers::Placed* PieceNumbers::PlacedOf(const ColoringPiece& piece) const {
    auto found = placedIndex_.find(&piece);
    return found == placedIndex_.end() ? nullptr : &placed_[found->second];
}

float PieceNumbers::MinReadablePixels() const {
    // At 254 dpi 1.5 mm are 15 pixels, which wins; at 127 dpi they are 7.5, so the 11 pixel
    // minimum applies.
    return std::max(kMinReadablePixels, kMinReadableMillimetres / kMillimetresPerInch * Screen::dpi());
}

std::vector<PieceNumbers::Visible> PieceNumbers::VisibleLabels(const Camera& camera) const {
    std::vector<Visible> visible;
    GamingUI* ui = GamingUI::Instance();
    SvgPivot* root = SvgPivot::Instance();
    if (!shown || !ui || !ui->playing || !root || placed_.empty()) {
        return visible;
    }
    // The root's space to the screen: an affine map under an orthographic camera.
    const Matrix4x4& rootToWorld = root->transform()->localToWorldMatrix();
    auto toScreen = [&](float x, float y) {
        Vector3 s = camera.WorldToScreenPoint(rootToWorld.MultiplyPoint3x4({x, y, 0.0f}));
        return Vector2{s.x, s.y};
    };
    // Three mapped points describe the whole affine map: where the origin lands and how far one
    // unit along each axis moves on screen. Every label is then placed with two multiplications
    // per coordinate instead of a matrix product.
    const Vector2 origin = toScreen(0.0f, 0.0f);
    const Vector2 alongX = toScreen(1.0f, 0.0f) - origin;
    const Vector2 alongY = toScreen(0.0f, 1.0f) - origin;
    const float determinant = alongX.x * alongY.y - alongX.y * alongY.x;
    // A root flattened to a line or a point has no inverse, and the corner mapping below divides
    // by this value.
    if (std::fabs(determinant) < 1e-12f) {
        return visible;
    }
    const float pixelsPerUnit = std::sqrt(alongX.x * alongX.x + alongX.y * alongX.y);
    const float minHeight = MinReadablePixels();
    // The outer max keeps the upper limit from falling below the readable minimum on a narrow
    // screen. A width of 1000 pixels allows 45.
    const float maxHeight = std::max(minHeight, kMaxHeightOfWidth * static_cast<float>(Screen::width()));
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());

    // The screen, widened by the largest label, in the root's space.
    const float reach = maxHeight * kSelectedScale;
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-min.x, -min.y};
    for (Vector2 corner : {Vector2{-reach, -reach}, Vector2{width + reach, -reach},
                           Vector2{-reach, height + reach}, Vector2{width + reach, height + reach}}) {
        const Vector2 d = corner - origin;
        // Inverts the 2 by 2 map by Cramer's rule to carry a screen corner back into the root's
        // space. Taking the bounds of all four corners also covers a rotated picture.
        const Vector2 p{(d.x * alongY.y - d.y * alongY.x) / determinant,
                        (alongX.x * d.y - alongX.y * d.x) / determinant};
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }

    const bool anySelected = !(ui->toggleOnPos == PaletteSlot::none());
    const Color selected = ui->curPaintColor.color;
    // No label with a smaller radius than this can be read, whatever its digits.
    const float minRadius = minHeight / (pixelsPerUnit * std::max(kOneDigitHeight, kTwoDigitHeight));
    std::vector<size_t> candidates;
    grid_.ForEachIn(min, max, minRadius,
                    [&](const PieceLabelGrid::Entry& entry) { candidates.push_back(entry.index); });
    // The grid yields labels cell by cell; sorting the indices restores the order of placed().
    std::sort(candidates.begin(), candidates.end());
    for (size_t index : candidates) {
        const Placed& p = placed_[index];
        float factor = p.number < 10 ? kOneDigitHeight : kTwoDigitHeight;
        // A radius of 2 at 10 pixels per unit gives 27 pixels for one digit and 20 for two, before
        // the upper limit.
        float h = std::min(p.inRoot.radius * pixelsPerUnit * factor, maxHeight);
        if (h < minHeight) {
            continue;
        }
        Vector2 screen = origin + alongX * p.inRoot.point.x + alongY * p.inRoot.point.y;
        // The grid works in whole cells and may return labels beyond the edge, so each one is
        // tested against the screen here.
        if (screen.x < -h || screen.y < -h || screen.x > width + h || screen.y > height + h) {
            continue;
        }
        // Paint state is read anew on each call, so a number disappears once its piece is filled,
        // without rebuilding the grid.
        if (!p.piece || !PieceState::IsUnfilled(*p.piece)) {
            continue;
        }
        bool isSelected = anySelected && p.piece->defaultColor.color.ApproximatelyEquals(selected);
        visible.push_back({screen, isSelected ? h * kSelectedScale : h, p.number, isSelected});
    }
    return visible;
}

void PieceNumbers::Draw(RenderContext& context) {
    Camera* camera = Camera::main();
    if (!camera || !shown) {
        return;
    }
    // Each label is copied pixel for pixel from a ready-made image of its size and ink, the
    // cheapest copy the renderer has; its left and bottom edges sit on whole pixels. The
    // images are all made first, so their sheets reach the renderer once per frame.
    const float scale = context.scale();
    const std::vector<Visible> labels = VisibleLabels(*camera);
    std::vector<const NumberStamps::Stamp*> stamps;
    stamps.reserve(labels.size());
    for (const Visible& label : labels) {
        const NumberStamps::Stamp* stamp =
            stamps_.Get(label.number, static_cast<int>(std::lround(label.height * scale)), label.selected);
        // Stopping rather than skipping keeps stamps[i] paired with labels[i] in the loop below.
        // The labels after this one are not drawn in this frame.
        if (!stamp) {
            break;
        }
        stamps.push_back(stamp);
    }
    stamps_.Apply();
    for (size_t i = 0; i < stamps.size(); ++i) {
        const NumberStamps::Stamp& stamp = *stamps[i];
        if (!stamp.sheet) {
            continue;
        }
        const Visible& label = labels[i];
        const int heightPixels = static_cast<int>(std::lround(label.height * scale));
        // Rounding happens in device pixels, and the division by scale below returns to the
        // context's units. With x 100.3, scale 2, width 15 and a left offset of 1: 200.6 - 7.5
        // rounds to 193, plus 1 is 194, so the rectangle starts at 97.
        float left = std::round(label.screen.x * scale - static_cast<float>(stamp.width) / 2.0f) +
                     static_cast<float>(stamp.left);
        float bottom = std::round(label.screen.y * scale - static_cast<float>(heightPixels) / 2.0f) +
                       static_cast<float>(stamp.bottom);
        Rect rect(left / scale, bottom / scale, static_cast<float>(stamp.pixelWidth) / scale,
                  static_cast<float>(stamp.pixelHeight) / scale);
        context.DrawTexture(*stamp.sheet, rect, Color::white(), stamp.source);
    }
}
