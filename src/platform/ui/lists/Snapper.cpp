/*
 * Listens to a RecyclingView's drag events and moves a small state machine from Idle through
 * WaitingForSlowDown to Gliding. A release records the inertia still to come, LateUpdate waits
 * until the view can be snapped and picks an item, and SnapTo starts the glide whose callback ends
 * in Finish. The counter glide_ ties each callback to the glide that started it, so a late one
 * cannot change the state of a newer one.
 */
#include "platform/ui/lists/Snapper.h"

#include "platform/core/Debug.h"
#include "platform/ui/lists/RecyclingView.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Layout units a snap target may lie beyond an end and still count as reachable.
constexpr float kReachTolerance = 1.0f;
// Snap points closer than this are a tie.
constexpr float kTieTolerance = 0.5f;
} // namespace

void Snapper::Awake() {
    if (!view_) {
        view_ = gameObject()->GetComponent<RecyclingView>();
    }
}

void Snapper::setView(RecyclingView* view) {
    // Must come before view_ changes, since Unsubscribe removes the handlers from whatever view_
    // holds.
    Unsubscribe();
    view_ = view;
    if (isActiveAndEnabled()) {
        Subscribe();
    }
}

void Snapper::OnEnable() {
    Subscribe();
}

void Snapper::OnDisable() {
    Unsubscribe();
    if (state_ == State::Gliding) {
        // Bumped before the cancel, so the glide's callback no longer matches and raises no event.
        ++glide_;
        if (RecyclingView* v = view_.get()) {
            v->CancelSmoothScroll();
        }
    }
    state_ = State::Idle;
}

void Snapper::Subscribe() {
    RecyclingView* v = view_.get();
    // The subscribed_ flag keeps a second call from adding the handlers twice, which would run
    // each of them twice per drag.
    if (subscribed_ || !v) {
        return;
    }
    v->onDragBegan.Add(this, &Snapper::OnViewDragBegan);
    v->onDragEnded.Add(this, &Snapper::OnViewDragEnded);
    subscribed_ = true;
}

void Snapper::Unsubscribe() {
    RecyclingView* v = view_.get();
    if (subscribed_ && v) {
        v->onDragBegan.Remove(this, &Snapper::OnViewDragBegan);
        v->onDragEnded.Remove(this, &Snapper::OnViewDragEnded);
    }
    subscribed_ = false;
}

void Snapper::OnViewDragBegan() {
    // The view stops its glide itself when a drag begins.
    ++glide_;
    state_ = State::Idle;
}

void Snapper::OnViewDragEnded() {
    if (isActiveAndEnabled()) {
        state_ = State::WaitingForSlowDown;
        RecyclingView* v = view_.get();
        releaseTravel_ = v ? InertiaTravel(*v) : 0.0f;
    }
}

void Snapper::LateUpdate() {
    RecyclingView* v = view_.get();
    if (state_ != State::WaitingForSlowDown || !v || !ReadyToSnap(*v)) {
        return;
    }
    // NearestItem returns 0 for an empty list, so the empty case has to end here.
    if (v->GetItemsCount() == 0) {
        Finish(-1);
        return;
    }
    // Inertia cannot rest past an end: offset 300 with 250 still to travel and a maximum of 500
    // gives 500, not 550.
    float rest = std::clamp(v->ScrollOffset() + releaseTravel_, 0.0f, v->MaxScrollOffset());
    SnapTo(NearestItem(*v, rest), snapDuration, true);
}

bool Snapper::ReadyToSnap(const RecyclingView& v) const {
    if (!v.IsInitialized() || v.isDragging() || v.IsSmoothScrolling()) {
        return false;
    }
    float offset = v.ScrollOffset();
    return offset >= -kReachTolerance && offset <= v.MaxScrollOffset() + kReachTolerance;
}

float Snapper::InertiaTravel(const RecyclingView& v) {
    float rate = v.decelerationRate();
    float offset = v.ScrollOffset();
    bool inside = offset >= -kReachTolerance && offset <= v.MaxScrollOffset() + kReachTolerance;
    // A rate of 1 would divide by ln(1) = 0, and one of 0 or less has no finite logarithm.
    if (!inside || !v.inertia() || rate <= 0.0f || rate >= 1.0f) {
        return 0.0f;
    }
    // The speed falls to `rate` of itself each second: what is left to go is speed / -ln(rate).
    // The content moves against the offset horizontally (offset = -x), with it vertically.
    float speed = v.ScrollsHorizontally() ? -v.AxisVelocity() : v.AxisVelocity();
    // At speed 1000 and rate 0.135, -ln(rate) is about 2, which leaves about 500 units to go.
    return speed / -std::log(rate);
}

int Snapper::NearestItem(const RecyclingView& v, float offset) const {
    float target = offset + viewportSnapPivot * v.ViewportSize();
    float max = v.MaxScrollOffset();
    // Past half of the scroll range the later item wins a tie. With a maximum of 500, offset 400
    // prefers the later one and offset 100 the earlier one.
    bool preferLater = max > 0.0f && offset > max * 0.5f;
    int best = 0;
    float bestDistance = -1.0f;
    for (int i = 0; i < v.GetItemsCount(); ++i) {
        float point = v.GetItemOffset(i) + itemSnapPivot * v.GetItemSize(i);
        float distance = std::fabs(point - target);
        bool tie = bestDistance >= 0.0f && std::fabs(distance - bestDistance) <= kTieTolerance;
        // A negative bestDistance means no item was taken yet. Within a tie the exact distances no
        // longer count: 50.3 replaces 50 when later items are preferred, and 49.7 does not replace
        // 50 otherwise.
        if (bestDistance < 0.0f || (tie ? preferLater : distance < bestDistance)) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void Snapper::ScrollTo(int index, float duration) {
    RecyclingView* v = view_.get();
    if (!v || index < 0 || index >= v->GetItemsCount()) {
        Debug::LogWarning("Snapper: no item " + std::to_string(index) + " to snap to");
        Finish(-1);
        return;
    }
    SnapTo(index, duration, false);
}

// Both callers have checked that view_ is set and that index is in range; neither is checked again
// here.
void Snapper::SnapTo(int index, float duration, bool cancelWhenOutOfReach) {
    RecyclingView* v = view_.get();
    float target = v->GetScrollOffsetToShowItem(index, viewportSnapPivot, itemSnapPivot);
    bool reachable = target >= -kReachTolerance && target <= v->MaxScrollOffset() + kReachTolerance;
    if (cancelWhenOutOfReach && !reachable) {
        Finish(-1);
        return;
    }
    state_ = State::Gliding;
    // State and number are set before the scroll starts, so a callback that runs inside the call
    // already finds them current.
    unsigned glide = ++glide_;
    Ref<Snapper> self(this);
    v->SmoothScrollToOffset(target, duration, [self, glide, index](bool arrived) {
        Snapper* snapper = self.get();
        if (!snapper || snapper->glide_ != glide) {
            return;
        }
        if (arrived) {
            snapper->Finish(index);
        } else {
            snapper->state_ = State::Idle;
        }
    });
}

void Snapper::Finish(int index) {
    // Idle comes first, so a listener that calls ScrollTo from the event keeps the Gliding state
    // it sets.
    state_ = State::Idle;
    onSnappingEndedOrCancelled.Invoke(index);
}
