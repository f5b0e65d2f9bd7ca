// The engine of the recycling list and grid views: a ScrollRect whose content is as long
// as all items together, of which only the items inside the viewport have views. Holders
// of items that leave the viewport go to a recycle bin and come back for items that enter
// it, so scrolling a long list builds no objects. Items lie along one axis (a grid puts
// several on a line); the normalized position follows the engine: horizontal 0 at the
// first item and 1 at the last, vertical 1 at the top and 0 at the end. Drags are applied
// by their deltas, so a drag handed back and forth between nested views never jumps.
// Typed hooks for game adapters are in RecyclingListView and RecyclingGridView.
// Leaves out looping lists, item insertion in the middle and per-item animations.
#pragma once

#include "platform/core/Action.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/lists/BaseParams.h"
#include "platform/ui/lists/ItemViewsHolder.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class RecyclingView : public ScrollRect {
  public:
    // Raised (by the base OnScrollPositionChanged) with the normalized position whenever the
    // content moved or the view was resized.
    Action<double> onScrollPositionChanged;
    // A drag of this view began / ended (not raised for drags handed to a parent).
    Action<> onDragBegan;
    Action<> onDragEnded;

    // Lays the content out from the parameters; the view's Start does it when nobody did.
    // Calling it again re-applies the parameters and keeps the items and their views.
    void Init();
    bool IsInitialized() const { return initialized_; }

    int GetItemsCount() const { return itemsCount_; }
    // The data now has `count` items: every shown item is bound again. The scroll offset is
    // kept (within the new content); the scroll stops unless keepVelocity.
    void ResetItems(int count, bool keepVelocity = false);
    // The data kept its first items and now has `count` items: shown items that still exist
    // keep their views as they are; only items that newly come into view are bound.
    void ChangeItemsCountAtEnd(int count, bool keepVelocity = false);
    // Binds every shown item again.
    void Refresh() { ResetItems(itemsCount_, true); }

    double GetNormalizedPosition() const;
    void SetNormalizedPosition(double position);
    // Places item itemIndex (its point at normalizedPositionOfItemPivot of its length) at
    // normalizedOffsetFromViewportStart of the viewport, within the content's ends. The
    // defaults put the item's start at the viewport's start.
    void ScrollTo(int itemIndex, float normalizedOffsetFromViewportStart = 0.0f,
                  float normalizedPositionOfItemPivot = 0.0f);
    // The same over `duration` seconds (eased out); a drag, a placement or a data change
    // cancels it. onDone(true) when it arrived, onDone(false) when cancelled.
    void SmoothScrollTo(int itemIndex, float duration, float normalizedOffsetFromViewportStart = 0.0f,
                        float normalizedPositionOfItemPivot = 0.0f, std::function<void(bool)> onDone = {});
    void SmoothScrollToOffset(float scrollOffset, float duration, std::function<void(bool)> onDone = {});
    bool IsSmoothScrolling() const { return smooth_.active; }
    void CancelSmoothScroll();

    // Geometry along the scroll direction in layout units, as if every item had a view.
    bool ScrollsHorizontally() const;
    float ViewportSize() const;
    float ContentVirtualSize() const;
    // How far the content's start lies behind the viewport's start (0 at the start,
    // MaxScrollOffset at the end; outside while pulled past an end).
    float ScrollOffset() const;
    float MaxScrollOffset() const;
    // Where the content's start / end lies inside the viewport's start / end: negative while
    // more content lies beyond that end.
    float ContentVirtualInsetFromViewportStart() const { return -ScrollOffset(); }
    float ContentVirtualInsetFromViewportEnd() const;
    // The start (from the content's start) and the length of the item's line.
    float GetItemOffset(int itemIndex) const;
    float GetItemSize(int itemIndex) const;
    // The scroll offset that shows the item as ScrollTo would, not limited to the ends.
    float GetScrollOffsetToShowItem(int itemIndex, float normalizedOffsetFromViewportStart,
                                    float normalizedPositionOfItemPivot) const;
    // Scroll speed along the scroll direction, layout units per second.
    float AxisVelocity() const;

    // The holders showing items now, in item order.
    int VisibleItemsCount() const { return static_cast<int>(visible_.size()); }
    ItemViewsHolder* GetBaseHolderAt(int visibleIndex) const;
    ItemViewsHolder* GetBaseHolderIfVisible(int itemIndex) const;
    // Holders made so far (shown and in the recycle bin).
    int CreatedHoldersCount() const { return static_cast<int>(visible_.size() + bin_.size()); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // Subclasses that override these call the base.
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    const char* TypeName() const override { return "RecyclingView"; }

  protected:
    virtual BaseParams& BaseParameters() = 0;
    const BaseParams& BaseParameters() const { return const_cast<RecyclingView*>(this)->BaseParameters(); }

    // Called with the normalized position after it changed; the base raises the action.
    virtual void OnScrollPositionChanged(double normalizedPosition);
    // Asked from an item's update hook: after the shown items are bound, each holder bound
    // since is measured again (the typed views' UpdateItemSizeOnTwinPass) and the layout
    // follows the lengths it reports.
    void ScheduleComputeVisibilityTwinPass() { twinPassRequested_ = true; }

    // The typed layer (RecyclingListView, RecyclingGridView) implements these.
    virtual std::unique_ptr<ItemViewsHolder> MakeHolder(int itemIndex) = 0;
    virtual bool CanReuseHolder(ItemViewsHolder& holder, int itemIndex) = 0;
    virtual void BindHolder(ItemViewsHolder& holder) = 0;
    virtual void ReleaseHolder(ItemViewsHolder& holder) = 0;
    virtual float MeasureHolderOnTwinPass(ItemViewsHolder& holder) = 0;
    // Layout shape: lists have one item per line, of their own length, stretched across.
    virtual bool ForcesVertical() const { return false; }
    virtual int ItemsPerLine() const { return 1; }
    virtual float DefaultLineSize() const;
    virtual void PlaceOnLine(RectTransform& item, int indexInLine, float lineStart, float lineSize) const;

    void SetContentAnchoredPosition(Vector2 position) override;
    void SetNormalizedPosition(float value, int axis) override;

  private:
    struct SmoothScroll {
        bool active = false;
        unsigned id = 0;
        float from = 0.0f;
        float to = 0.0f;
        float elapsed = 0.0f;
        float duration = 0.0f;
        std::function<void(bool)> onDone;
    };

    bool SetUpContent();
    int LinesCount() const;
    float LineSize(int line) const;
    float PaddingStart() const;
    float PaddingEnd() const;
    void RebuildLayout();
    void PlaceHolder(ItemViewsHolder& holder) const;
    void PlaceAllVisible();
    void ApplyCountChange(int count, bool keepVelocity);
    int ClampedItemIndex(int itemIndex) const;
    // Lays the content out again when the viewport changed size since the last layout.
    void EnsureLaidOut();
    // Moves the content without cancelling a smooth scroll.
    void SetScrollOffset(float offset);
    void ClampScrollOffset();
    void AfterContentMoved();
    void RefreshVisibleItems();
    bool RefreshPass();
    // The items [first, end) whose lines reach into the viewport.
    void VisibleRange(int& first, int& end) const;
    void RecycleOutside(int first, int end);
    void ReleaseAllVisible();
    void ToBin(std::unique_ptr<ItemViewsHolder> holder);
    std::unique_ptr<ItemViewsHolder> FromBinOrNew(int itemIndex);
    bool MeasureTwinPass(const std::vector<int>& items);
    void NotifyIfPositionChanged();
    void StepSmoothScroll(float dt);
    void FinishSmoothScroll(bool arrived);
    bool ViewportChanged() const;
    bool IsAcrossScrollDirection(const PointerEventData& eventData) const;
    GameObject* ParentDragHandler() const;
    void ForwardBeginDrag(GameObject* parent, PointerEventData& eventData);

    bool initialized_ = false;
    int itemsCount_ = 0;
    // Per line: the length its holder reported on a twin pass, or -1 for the default.
    std::vector<float> reportedSizes_;
    // Start of each line from the content's start, and the content's total length.
    std::vector<float> lineStarts_;
    float contentSize_ = 0.0f;
    Vector2 laidOutViewportSize_;

    std::map<int, std::unique_ptr<ItemViewsHolder>> visible_;
    std::vector<std::unique_ptr<ItemViewsHolder>> bin_;
    // Items whose holder could not be made, not asked again until the data changes.
    std::set<int> noViewItems_;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    bool twinPassRequested_ = false;
    // Bumped by every data change, so a refresh interrupted by one starts over.
    unsigned dataVersion_ = 0;

    bool hasReported_ = false;
    double reportedPosition_ = 0.0;
    bool notifying_ = false;
    bool notifyAgain_ = false;

    SmoothScroll smooth_;
    unsigned glides_ = 0;
    // The unrubbered content position the drag deltas add up to.
    Vector2 dragPosition_;
    // The parent that takes the current gesture, when it was handed on.
    Ref<GameObject> forwardTarget_;
};
