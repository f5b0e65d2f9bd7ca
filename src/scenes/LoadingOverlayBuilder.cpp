/*
 * Stacks a full-screen dim, a centred box and its contents as nested rects, relying on creation
 * order for what draws on top, then puts LoadUI on the root, points it at the spinner and returns
 * that root switched off.
 */
#include "scenes/LoadingOverlayBuilder.h"

#include "data/LoadUI.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlacement.h"

namespace {
using UI = UiBuilder;

constexpr Vector2 kReference{1080.0f, 1920.0f};
constexpr float kRadius = 46.0f;
const Color kDim{0.16f, 0.14f, 0.2f, 0.55f};
const Color kShadow = Color::FromBytes(0xe8, 0xdf, 0xe4);
const Color kRim = Color::FromBytes(0xff, 0xf8, 0xf0);
} // namespace

GameObject* LoadingOverlayBuilder::Build(bool chinese) {
    Canvas* canvas = UI::MakeCanvas("LoadingCanvas", kSortingOrder, kReference);
    RectTransform* loading = UI::MakeInset("Loading", canvas->transform(), 0, 0, 0, 0);
    UI::AddArt(UI::MakeInset("Dim", loading, 0, 0, 0, 0), "", kDim, 0, true);
    RectTransform* box = UiPlacement::Place("Box", loading, {0.5f, 0.5f}, {0, 0}, {520, 340});
    // As large as the box but 10 units lower: the bottom inset of -10 lets it stick out below, and
    // the top inset of 10 pulls it in. The rim is made after it and covers the rest.
    UI::AddRoundedRect(UI::MakeInset("Shadow", box, 0, -10, 0, 10), kRadius, kShadow);
    UI::AddRoundedRect(UI::MakeInset("Rim", box, 0, 0, 0, 0), kRadius, kRim);
    RectTransform* spinner = UiPlacement::Place("Spinner", box, {0.5f, 1}, {0, -56}, {128, 128});
    UI::AddArt(spinner, "spinner");
    UI::AddLabel(UiPlacement::Place("Label", box, {0.5f, 0}, {0, 56}, {460, 80}),
                 chinese ? "加载中…" : "Loading…", 46, UI::Hex(UI::kInk));
    loading->gameObject()->AddComponent<LoadUI>()->load_go = spinner->gameObject();
    loading->gameObject()->SetActive(false);
    return loading->gameObject();
}
