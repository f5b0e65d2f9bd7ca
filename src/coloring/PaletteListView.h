// A horizontal list of equally wide items over a ScrollRect, for the palette's pages and
// its tag bar. It keeps views only for the items in sight and reuses them: an item that
// comes into view gets a spare view (or one made by itemTemplate) and UpdateItemView,
// so a view shows whatever the data says when it appears. With the snapper on, a release
// eases the list to the item its speed points at and then raises snappingEndedOrCancelled
// with that index (-1 when there was nothing to snap to). A new touch during the snap
// just stops it; the next release snaps again.
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <functional>
#include <vector>

class PaletteListView : public ScrollRect {
public:
    // Builds one item view under the list's content (the item template of the scene).
    std::function<GameObject*(RectTransform& content)> itemTemplate;
    // Item width in layout units; 0 makes every item as wide as the viewport (pages).
    float itemWidth = 0.0f;
    float spacing = 0.0f;
    // How far ahead a release's speed carries the snap target, in seconds of glide.
    float snapProjectionSeconds = 0.25f;
    // Share of the remaining way to the snap target covered per second, as a rate.
    float snapRate = 14.0f;
    // Snapping to an item after a release.
    bool snapperEnabled = true;
    Action<int> snappingEndedOrCancelled;

    int itemCount() const { return itemCount_; }
    // The data changed: `count` items now, and every view in sight is updated again.
    void NotifyDataChanged(int count);
    // Puts the start of item `index` at the start of the viewport (as far as the content
    // reaches). Stops a glide or a snap.
    void ScrollToItem(int index);
    // 0 shows the first item, 1 the last.
    double NormalizedX() const;
    void SetNormalizedX(double position);
    // The view showing item `index`, or null while it is out of sight.
    GameObject* ViewOf(int index) const;
    bool snapping() const { return snapping_; }

    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    const char* TypeName() const override { return "ScrollRect"; }

protected:
    virtual void UpdateItemView(int index, GameObject& view) = 0;
    // The item to snap to, the content having been left at `offset` (layout units from
    // the first item's start) and heading for `projected`. Default: the item whose start
    // is nearest to `projected`.
    virtual int ChooseSnapIndex(float offset, float projected) const;
    // The offset at which item `index` counts as snapped. Default: its start.
    virtual float SnapOffsetOf(int index) const;

    float ItemWidth() const;
    float ItemStart(int index) const;
    float ViewWidth() const;
    // Layout units the content can move: its width beyond the viewport's.
    float ScrollRange() const;
    float ScrollRangeFor(float viewWidth) const;
    float CurrentOffset() const;
    void SetContentAnchoredPosition(Vector2 position) override;
    void SetNormalizedPosition(float value, int axis) override;

private:
    struct Shown {
        int index;
        Ref<GameObject> view;
    };

    void LayoutContent();
    void RefreshVisible(bool updateAll);
    void PlaceView(GameObject& view, int index) const;
    GameObject* TakeView();
    void StepSnap();
    void StartSnap();
    void EndSnap();
    void SetOffset(float offset);

    int itemCount_ = 0;
    std::vector<Shown> shown_;
    std::vector<Ref<GameObject>> spare_;
    float laidOutViewWidth_ = -1.0f;
    bool snapping_ = false;
    int snapIndex_ = -1;
};
