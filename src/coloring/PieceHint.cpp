/*
 * Turns one tap into a chain of steps: settle on a colour, find its closest unfilled piece,
 * compute the picture root's new position and scale, then start the flight and the pulse. The
 * camera itself stays put; moving and scaling the root is what brings the piece to the middle.
 * Both the search and the flight aim at a piece's label point, taken from PieceNumbers when it has
 * placed one. Between taps only the hinted piece and its tween are kept, so that the next pulse
 * can stop the one before.
 */
#include "coloring/PieceHint.h"

#include "coloring/CGameMain.h"
#include "coloring/ColorProgress.h"
#include "coloring/ColorSelectOne.h"
#include "coloring/ColorSelectPageToggleGroup.h"
#include "coloring/ColorSelectPageView.h"
#include "coloring/GamingUI.h"
#include "coloring/PieceNumbers.h"
#include "coloring/PieceState.h"
#include "picture/ColoringPiece.h"
#include "picture/SvgPivot.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <limits>

namespace {
constexpr float kMillimetresPerInch = 25.4f;

// A piece's label point and inscribed radius in its own space: from the numbers when
// placed, else the middle of its bounds and half its smaller side.
PieceLabelPlacement::Label LabelOf(const ColoringPiece& piece) {
    if (PieceNumbers* numbers = PieceNumbers::Instance()) {
        if (const PieceNumbers::Placed* placed = numbers->PlacedOf(piece)) {
            return placed->label;
        }
    }
    // Without a usable mesh the label stays at the default, radius 0. Otherwise bounds of 4 by 2
    // starting at the origin give the point (2, 1) and radius 1.
    PieceLabelPlacement::Label label;
    if (piece.mesh && !piece.mesh->vertices().empty()) {
        Vector3 min = piece.mesh->vertices().front();
        Vector3 max = min;
        for (const Vector3& v : piece.mesh->vertices()) {
            min = {std::min(min.x, v.x), std::min(min.y, v.y), 0.0f};
            max = {std::max(max.x, v.x), std::max(max.y, v.y), 0.0f};
        }
        label.point = {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
        label.radius = std::min(max.x - min.x, max.y - min.y) / 2.0f;
    }
    return label;
}

// Selects `color` as a palette click would: the paint colour, its highlight, and the
// toggle of its button on the picture's own page, which comes into view.
void SelectColour(GamingUI& ui, Color color) {
    const std::vector<Color>& palette =
        ui.colorTagColors.empty() ? std::vector<Color>{} : ui.colorTagColors[0];
    auto it =
        std::find_if(palette.begin(), palette.end(), [&](Color c) { return c.ApproximatelyEquals(color); });
    PaletteSlot slot{0, static_cast<int>(it - palette.begin())};
    if (VEL::Lists::ColorSelectPageView* pages = ui.colorSelectPageView.get()) {
        // Scroll before asking for the holder, which is looked up only among visible pages.
        pages->ScrollToPage(slot.x);
        if (VEL::Lists::PageViewsHolder* page = pages->GetItemViewsHolderIfVisible(slot.x)) {
            for (const Ref<ColorSelectOne>& button : page->selectPageToggleGroup->selectOneArr) {
                if (button && button->toggleOnPos == slot && button->toggle) {
                    button->toggle->setIsOn(true);
                }
            }
        }
    }
    // Called whether or not a button was found above, so the colour is selected even when its page
    // has no visible holder.
    ui.OnToggleChange(color, slot, true);
}
} // namespace

void PieceHint::OnClickHint() {
    GamingUI* ui = GamingUI::Instance();
    CGameMain* navigator = CGameMain::Instance();
    Camera* camera = Camera::main();
    // ChooseColour, NearestUnfilled and ViewCentre use GamingUI::Instance() without a check of
    // their own, so this test has to come before them.
    if (!ui || !ui->playing || !navigator || !camera || !SvgPivot::Instance()) {
        return;
    }
    std::optional<Color> color = ChooseColour();
    if (!color) {
        Debug::Log("hint: every piece carries its colour");
        return;
    }
    ColoringPiece* piece = NearestUnfilled(*color, ViewCentre(*camera));
    // Reached when no unfilled piece matches the colour, for instance when a selected colour was
    // kept because there was no ColorProgress to ask.
    if (!piece) {
        return;
    }
    PieceLabelPlacement::Label label = LabelOf(*piece);
    Transform* root = SvgPivot::Instance()->transform();
    float scale = root->localScale().x;
    // The orthographic size is half the view's height in world units: a screen 1000 pixels high at
    // size 5 has 100 pixels per unit.
    float pixelsPerUnit = static_cast<float>(Screen::height()) / (2.0f * camera->orthographicSize());
    // Six millimetres at 254 dpi are 60 pixels, which wins; at 127 dpi they are 30, so the 40
    // pixel minimum applies.
    float wanted = std::max(kTappablePixels, kTappableMillimetres / kMillimetresPerInch * Screen::dpi());
    // Dividing by the root's scale gives the radius as it would be at root scale 1. The lower
    // bound keeps the next line from dividing by zero for a piece without area.
    float radiusAtOne = std::max(label.radius * piece->transform()->lossyScale().x / scale, 1e-4f);
    // Taking the larger of the two keeps a view that is already close enough from zooming out.
    // With 60 pixels wanted, radius 0.1 and 100 pixels per unit, the target is 60 / (2 * 0.1 *
    // 100) = 3.
    float targetScale = std::max(scale, wanted / (2.0f * radiusAtOne * pixelsPerUnit));
    // Where the label point sits relative to the root at scale 1; the root moves so that the
    // point lands in the middle of the view.
    Vector3 world = piece->transform()->TransformPoint({label.point.x, label.point.y, 0.0f});
    // Example on one axis: root at 1 with scale 2 and the point at 5 give an offset of 2. For end
    // scale 3 and centre 0 the root goes to -6, and the point lands on -6 + 2 * 3 = 0.
    Vector3 fromRoot = (world - root->position()) * (1.0f / scale);
    Vector2 centre = ViewCentre(*camera);
    // std::clamp requires maxsize to be at least 1.
    float endScale = std::clamp(targetScale, 1.0f, navigator->maxsize);
    navigator->FlyTo({centre.x - fromRoot.x * endScale, centre.y - fromRoot.y * endScale, 0.0f}, endScale,
                     kFlightSeconds);
    Pulse(*piece);
}

// Keeps the current selection while it still has unfilled pieces, or when there is no
// ColorProgress to tell. Otherwise it switches to the colour with the fewest left, changing the
// palette selection as a side effect. An empty result leaves the selection as it was.
std::optional<Color> PieceHint::ChooseColour() {
    GamingUI* ui = GamingUI::Instance();
    ColorProgress* progress = ColorProgress::Instance();
    if (!(ui->toggleOnPos == PaletteSlot::none())) {
        Color selected = ui->curPaintColor.color;
        if (!progress || progress->Of(selected).unfilled() > 0) {
            return selected;
        }
    }
    std::optional<Color> fewest = progress ? progress->FewestUnfilled() : std::nullopt;
    if (fewest) {
        SelectColour(*ui, *fewest);
    }
    return fewest;
}

// Compares squared distances in the world's x and y, which order the same as real ones without a
// square root. On a tie the earlier piece in coloringPieceArr wins; null means none matched.
ColoringPiece* PieceHint::NearestUnfilled(Color color, Vector2 viewCentre) const {
    ColoringPiece* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<ColoringPiece>& piece : GamingUI::Instance()->coloringPieceArr) {
        if (!piece || !PieceState::IsUnfilled(*piece) ||
            !piece->defaultColor.color.ApproximatelyEquals(color)) {
            continue;
        }
        PieceLabelPlacement::Label label = LabelOf(*piece);
        Vector3 world = piece->transform()->TransformPoint({label.point.x, label.point.y, 0.0f});
        float dx = world.x - viewCentre.x;
        float dy = world.y - viewCentre.y;
        float distance = dx * dx + dy * dy;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = piece.get();
        }
    }
    return nearest;
}

Vector2 PieceHint::ViewCentre(const Camera& camera) const {
    Vector3 screen{static_cast<float>(Screen::width()) / 2.0f, static_cast<float>(Screen::height()) / 2.0f,
                   0.0f};
    // Corners 0 and 2 are diagonally opposite, so their average is the middle of the area. The
    // result is passed on as a screen point; without a paint area the middle of the whole screen
    // is used.
    if (RectTransform* area = GamingUI::Instance()->paintArea.get()) {
        std::array<Vector3, 4> corners = area->GetWorldCorners();
        screen = (corners[0] + corners[2]) * 0.5f;
    }
    Vector3 world = camera.ScreenToWorldPoint(screen);
    return {world.x, world.y};
}

void PieceHint::Pulse(ColoringPiece& piece) {
    // A tween killed midway leaves its piece partly enlarged, so the scale is put back by hand.
    if (ColoringPiece* previous = hinted_.get(); previous && pulse_.IsPlaying()) {
        pulse_.Kill();
        previous->transform()->setLocalScale(Vector3::one());
    }
    hinted_ = &piece;
    Transform* t = piece.transform();
    t->setLocalScale(Vector3::one());
    pulse_ = TransformTweens::Scale(t, kPulseScale, kPulseSeconds);
    // Under Yoyo one pulse takes two loops, out and back. Three pulses are 6 loops of 0.22 s,
    // about 1.3 s, and the even count ends the piece at scale one.
    pulse_.SetLoops(kPulses * 2, LoopType::Yoyo).SetEase(Ease::InOutQuad);
}
