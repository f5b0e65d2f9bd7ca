/*
 * Turns the scroll offset into the range of items in sight and keeps one view for each. Every
 * content move made through the two overridden setters ends in RefreshVisible, which retires views
 * that left the range to spare_ and fills the gaps from there. NotifyDataChanged and a viewport
 * resize lay the content out first and then update every view in sight. After a release StartSnap
 * picks a target, LateUpdate eases towards it through StepSnap, and EndSnap reports the index.
 */
#include "coloring/PaletteListView.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
// Close enough to the snap target to stop there, in layout units.
constexpr float kSnapDone = 0.5f;
} // namespace

float PaletteListView::ViewWidth() const {
    RectTransform* view = viewRect();
    return view ? view->rect().width : 0.0f;
}

float PaletteListView::ItemWidth() const { return itemWidth > 0.0f ? itemWidth : ViewWidth(); }

float PaletteListView::ItemStart(int index) const { return static_cast<float>(index) * (ItemWidth() + spacing); }

// Five items 300 wide with spacing 10 make 5 * 300 + 4 * 10 = 1540; a viewport of 300 leaves a
// range of 1240. The width is a parameter so that LateUpdate can also ask for the range before a
// resize.
float PaletteListView::ScrollRangeFor(float viewWidth) const {
    if (itemCount_ <= 0) {
        return 0.0f;
    }
    float item = itemWidth > 0.0f ? itemWidth : viewWidth;
    float contentWidth = static_cast<float>(itemCount_) * item + static_cast<float>(itemCount_ - 1) * spacing;
    return std::max(0.0f, contentWidth - viewWidth);
}

float PaletteListView::ScrollRange() const { return ScrollRangeFor(ViewWidth()); }

// The content moves left, to negative x, as the list scrolls forward, so the sign is turned to
// make offsets grow with the item index.
float PaletteListView::CurrentOffset() const {
    RectTransform* c = content();
    return c ? -c->anchoredPosition().x : 0.0f;
}

void PaletteListView::SetOffset(float offset) {
    if (RectTransform* c = content()) {
        SetContentAnchoredPosition({-offset, c->anchoredPosition().y});
    }
}

void PaletteListView::LayoutContent() {
    RectTransform* c = content();
    if (!c) {
        return;
    }
    // Remembered so that LateUpdate can tell when the viewport has changed since this layout.
    laidOutViewWidth_ = ViewWidth();
    float width = itemCount_ > 0 ? ItemStart(itemCount_ - 1) + ItemWidth() : 0.0f;
    // Anchored to the left edge and stretched over the full height, with the pivot on the left, so
    // x positions count from the list's start and the width can change without shifting it.
    c->setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    c->setPivot({0.0f, 0.5f});
    c->setSizeDelta({width, 0.0f});
    for (const Shown& s : shown_) {
        if (s.view) {
            PlaceView(*s.view, s.index);
        }
    }
}

void PaletteListView::PlaceView(GameObject& view, int index) const {
    auto* rect = dynamic_cast<RectTransform*>(view.transform());
    if (!rect) {
        return;
    }
    rect->setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    rect->setPivot({0.0f, 0.5f});
    rect->setSizeDelta({ItemWidth(), 0.0f});
    rect->setAnchoredPosition({ItemStart(index), 0.0f});
}

GameObject* PaletteListView::TakeView() {
    while (!spare_.empty()) {
        Ref<GameObject> view = spare_.back();
        spare_.pop_back();
        // A spare whose object is gone reads as null and is dropped here.
        if (view) {
            view->SetActive(true);
            return view.get();
        }
    }
    RectTransform* c = content();
    if (!itemTemplate || !c) {
        Debug::LogError("PaletteListView \"" + gameObject()->name() + "\": no item template or content");
        return nullptr;
    }
    return itemTemplate(*c);
}

void PaletteListView::RefreshVisible(bool updateAll) {
    if (!content()) {
        return;
    }
    // An empty range to begin with: with no items, all views are retired and the loop that adds
    // views does not run.
    int first = 0;
    int last = -1;
    float step = ItemWidth() + spacing;
    if (itemCount_ > 0 && step > 0.0f) {
        float offset = CurrentOffset();
        first = Mathf::Clamp(static_cast<int>(std::floor(offset / step)), 0, itemCount_ - 1);
        // The 0.01 keeps an item that only touches the right edge out of the range. With pages 300
        // wide, no spacing and offset 0, 300 / 300 would count page 1 as visible; 299.99 / 300
        // gives page 0.
        last = Mathf::Clamp(static_cast<int>(std::floor((offset + ViewWidth() - 0.01f) / step)), 0, itemCount_ - 1);
    }
    std::vector<Shown> kept;
    for (Shown& s : shown_) {
        if (!s.view) {
            continue;
        }
        if (s.index >= first && s.index <= last) {
            kept.push_back(s);
        } else {
            s.view->SetActive(false);
            spare_.push_back(s.view);
        }
    }
    // Views are retired before new ones are taken, so a view that just left can serve an item
    // entering in the same pass.
    shown_ = std::move(kept);
    for (Shown& s : shown_) {
        if (updateAll) {
            PlaceView(*s.view, s.index);
            UpdateItemView(s.index, *s.view);
        }
    }
    for (int index = first; index <= last; ++index) {
        bool isShown = std::any_of(shown_.begin(), shown_.end(), [index](const Shown& s) { return s.index == index; });
        if (isShown) {
            continue;
        }
        GameObject* view = TakeView();
        if (!view) {
            return;
        }
        PlaceView(*view, index);
        // Listed before the update, so ViewOf already finds the view while UpdateItemView runs.
        shown_.push_back({index, Ref<GameObject>(view)});
        UpdateItemView(index, *view);
    }
}

void PaletteListView::NotifyDataChanged(int count) {
    itemCount_ = std::max(0, count);
    // The content size and positions have to match the new count before the visible range is
    // worked out from them.
    LayoutContent();
    RefreshVisible(true);
}

void PaletteListView::ScrollToItem(int index) {
    EnsureLayoutHasRebuilt();
    StopMovement();
    // Cancels a running snap without raising snappingEndedOrCancelled, as a new touch does;
    // otherwise the next LateUpdate would pull the list back to the old target.
    snapping_ = false;
    SetOffset(Mathf::Clamp(ItemStart(index), 0.0f, ScrollRange()));
}

double PaletteListView::NormalizedX() const {
    float range = ScrollRange();
    return range > 0.0f ? static_cast<double>(CurrentOffset() / range) : 0.0;
}

void PaletteListView::SetNormalizedX(double position) { SetOffset(static_cast<float>(position) * ScrollRange()); }

GameObject* PaletteListView::ViewOf(int index) const {
    for (const Shown& s : shown_) {
        if (s.index == index && s.view) {
            return s.view.get();
        }
    }
    return nullptr;
}

void PaletteListView::SetContentAnchoredPosition(Vector2 position) {
    ScrollRect::SetContentAnchoredPosition(position);
    RefreshVisible(false);
}

void PaletteListView::SetNormalizedPosition(float value, int axis) {
    ScrollRect::SetNormalizedPosition(value, axis);
    RefreshVisible(false);
}

void PaletteListView::OnInitializePotentialDrag(PointerEventData& eventData) {
    snapping_ = false;
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void PaletteListView::OnBeginDrag(PointerEventData& eventData) {
    snapping_ = false;
    ScrollRect::OnBeginDrag(eventData);
}

void PaletteListView::OnEndDrag(PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    if (snapperEnabled) {
        StartSnap();
    }
}

int PaletteListView::ChooseSnapIndex(float /*offset*/, float projected) const {
    float step = ItemWidth() + spacing;
    if (itemCount_ <= 0 || step <= 0.0f) {
        return -1;
    }
    // With a step of 310, a projection of 480 is 1.55 steps and picks item 2, while 450 is 1.45
    // steps and picks item 1. The clamp holds flicks past either end to the first or last item.
    return Mathf::Clamp(static_cast<int>(std::lround(projected / step)), 0, itemCount_ - 1);
}

// The clamp matters for the last items of a list with narrow items, whose starts may lie beyond
// the scroll range.
float PaletteListView::SnapOffsetOf(int index) const { return Mathf::Clamp(ItemStart(index), 0.0f, ScrollRange()); }

void PaletteListView::StartSnap() {
    float offset = CurrentOffset();
    // Velocity is that of the content, which runs against the offset: at -800 units per second and
    // 0.25 seconds the projection lies 200 further on. It is read before StopMovement ends the
    // glide.
    float projected = offset - velocity().x * snapProjectionSeconds;
    snapIndex_ = ChooseSnapIndex(offset, projected);
    StopMovement();
    if (snapIndex_ < 0) {
        snappingEndedOrCancelled.Invoke(-1);
        return;
    }
    snapping_ = true;
}

void PaletteListView::EndSnap() {
    snapping_ = false;
    // If the snapper was switched off during the snap, the list still settles but nobody is told.
    if (snapperEnabled) {
        snappingEndedOrCancelled.Invoke(snapIndex_);
    }
}

void PaletteListView::StepSnap() {
    float target = SnapOffsetOf(snapIndex_);
    float offset = CurrentOffset();
    float dt = Time::unscaledDeltaTime();
    // Exponential easing makes the speed independent of the frame rate: two half-length frames
    // cover as much as one whole one. At rate 14 a frame of 1/60 second covers about 21 % of the
    // remaining way. Unscaled time keeps it moving while game time is paused.
    float next = offset + (target - offset) * (1.0f - std::exp(-snapRate * dt));
    if (std::fabs(target - next) < kSnapDone) {
        SetOffset(target);
        EndSnap();
        return;
    }
    SetOffset(next);
}

void PaletteListView::LateUpdate() {
    if (snapping_ && !isDragging()) {
        StepSnap();
    }
    ScrollRect::LateUpdate();
    if (ViewWidth() != laidOutViewWidth_) {
        // The viewport was resized (first layout, a new screen size): same place, new sizes.
        float oldRange = ScrollRangeFor(laidOutViewWidth_);
        double position = oldRange > 0.0f ? static_cast<double>(CurrentOffset() / oldRange) : 0.0;
        LayoutContent();
        SetNormalizedX(position);
        RefreshVisible(true);
    }
}
