/*
 * Redirects a tap that has no useful exact hit. Retarget keeps an exact piece that is not yet
 * correct; otherwise it casts a sphere as wide as RadiusInWorld along the tap's ray and picks the
 * closest hit that is unfilled and wants the selected colour.
 */
#include "coloring/TapTolerance.h"

#include "coloring/PieceState.h"
#include "picture/ColoringPiece.h"
#include "picture/SvgImport.h"
#include "platform/device/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <limits>

namespace {
constexpr float kCastDistance = 500.0f;
constexpr float kMillimetresPerInch = 25.4f;
constexpr int kPieceLayerMask = 1 << SvgImport::kPieceLayer;
} // namespace

float TapTolerance::RadiusInWorld(const Camera& camera) {
    // At 254 dpi, 3 mm is 30 pixels.
    float pixels = kToleranceMillimetres / kMillimetresPerInch * Screen::dpi();
    // The orthographic size is half the view height, hence the doubling; the minimum of 1 avoids
    // dividing by a zero screen height.
    float unitsPerPixel =
        2.0f * camera.orthographicSize() / static_cast<float>(std::max(Screen::height(), 1));
    return pixels * unitsPerPixel;
}

ColoringPiece* TapTolerance::Retarget(const Camera& camera, Vector3 pos, ColoringPiece* exact,
                                      Color selected) {
    if (exact && !PieceState::IsCorrect(*exact)) {
        return exact;
    }
    std::vector<RaycastHit> hits = Physics::SphereCastAll(camera.ScreenPointToRay(pos), RadiusInWorld(camera),
                                                          kCastDistance, kPieceLayerMask);
    Vector3 tap = camera.ScreenToWorldPoint(pos);
    ColoringPiece* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const RaycastHit& hit : hits) {
        ColoringPiece* piece = hit.collider ? hit.collider->GetComponent<ColoringPiece>() : nullptr;
        if (!piece || !PieceState::IsUnfilled(*piece) ||
            !piece->defaultColor.color.ApproximatelyEquals(selected)) {
            continue;
        }
        // Distance is measured in x and y only, and left squared because it is only compared.
        float dx = hit.point.x - tap.x;
        float dy = hit.point.y - tap.y;
        float distance = dx * dx + dy * dy;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = piece;
        }
    }
    return nearest ? nearest : exact;
}
