// Snaps a recycling list to an item after the finger lets go: as soon as the list is back
// inside its ends, the item whose snap point is nearest the viewport's snap point where the
// list's inertia would have brought it to rest glides there in snapDuration seconds, as a
// phone's list settles after a fling (the inertia itself would take over a second). When that item
// cannot be brought there without passing an end of the content (an end item of a list
// showing several), or there is no item, the snap is cancelled. Either way
// onSnappingEndedOrCancelled carries the item's index, or -1 when cancelled. The
// component's enabled flag is the switch; switching it off, or a new drag, stops a snap
// without an event (the next release snaps again). Leaves out snapping a grid's rows.
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RecyclingView;

class Snapper : public Component {
  public:
    Action<int> onSnappingEndedOrCancelled;

    // Where the item and the viewport meet, as fractions of their lengths from their starts.
    float viewportSnapPivot = 0.5f;
    float itemSnapPivot = 0.5f;
    float snapDuration = 0.3f;

    // The view on this object unless one is set.
    RecyclingView* view() const { return view_.get(); }
    void setView(RecyclingView* view);
    bool IsSnapping() const { return state_ != State::Idle; }

    // Glides item index to the snap point in `duration` seconds (at once for 0, as far as
    // the ends allow) and raises the event with index; with -1 for an index out of range.
    void ScrollTo(int index, float duration);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    enum class State { Idle, WaitingForSlowDown, Gliding };

    void Subscribe();
    void Unsubscribe();
    void OnViewDragBegan();
    void OnViewDragEnded();
    bool ReadyToSnap(const RecyclingView& view) const;
    // The item whose snap point is nearest the viewport's with the list at `offset`; ties go
    // to the item nearer the end the view is closer to, so the end items stay reachable
    // through a cancel.
    int NearestItem(const RecyclingView& view, float offset) const;
    // How far the list's inertia would carry it from a release at its present speed; none
    // for a release past an end, which only springs back.
    static float InertiaTravel(const RecyclingView& view);
    void SnapTo(int index, float duration, bool cancelWhenOutOfReach);
    void Finish(int index);

    Ref<RecyclingView> view_;
    bool subscribed_ = false;
    State state_ = State::Idle;
    // InertiaTravel at the last release.
    float releaseTravel_ = 0.0f;
    // Bumped for every glide, so the end of a superseded one is ignored.
    unsigned glide_ = 0;
};
