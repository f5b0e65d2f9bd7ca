/*
 * Maps a long run of items onto one scrolled content rect and moves a small set of holders between
 * a shown map and a bin as it scrolls. Layout comes first: line starts and the content's length
 * are computed from the item count, the parameters and any measured lengths. Then the scroll
 * offset is limited, shown holders are placed, the visible range is refilled and listeners are
 * told. Drags, glides and placements end in the same refresh and notification. Hooks and listeners
 * may call back in, so refreshing and notifying each hold a flag that turns a nested call into
 * another round of the outer loop.
 */
#include "platform/ui/lists/RecyclingView.h"

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace {
// Enough for a twin pass that changes what is in view, and a second one after it.
constexpr int kMaxRefreshPasses = 8;
// A listener that moves the content again asks for another round; the cap ends the loop when
// listeners keep moving it.
constexpr int kMaxNotifyRounds = 4;

float Along(Vector2 v, bool horizontal) {
    return horizontal ? v.x : v.y;
}

// The first index in [0, count) for which pred is false (pred is true, then false).
template <class Pred> int PartitionPoint(int count, Pred pred) {
    // pred holds for the indices below lo and fails from hi on. The result is count when pred
    // holds throughout, and 0 for an empty range.
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (pred(mid)) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}
} // namespace

// ---- Setting up -------------------------------------------------------------------------

void RecyclingView::Init() {
    // The viewport's size is read further down, so a pending layout has to be applied first.
    EnsureLayoutHasRebuilt();
    if (!SetUpContent()) {
        return;
    }
    bool first = !initialized_;
    // Set before the steps below, because the refresh and the notification return at once while it
    // is false. When SetUpContent fails it keeps its value, so a first Init can be tried again.
    initialized_ = true;
    RebuildLayout();
    if (first) {
        SetScrollOffset(0.0f);
    } else {
        ClampScrollOffset();
    }
    PlaceAllVisible();
    RefreshVisibleItems();
    NotifyIfPositionChanged();
}

// Pins the content to the viewport's start edge and stretches it across, so that the scroll offset
// is simply its anchored position along the axis: offset 120 is x = -120 when horizontal and y =
// 120 when vertical.
bool RecyclingView::SetUpContent() {
    RectTransform* c = content();
    RectTransform* view = viewRect();
    const std::string& name = gameObject()->name();
    if (!c || !view) {
        Debug::LogError("RecyclingView \"" + name + "\": no content to lay the items out in");
        return false;
    }
    if (c->parent() != view) {
        Debug::LogError("RecyclingView \"" + name + "\": the content must be a direct child of the viewport");
        return false;
    }
    bool horizontal = ScrollsHorizontally();
    setHorizontal(horizontal);
    setVertical(!horizontal);
    // Read before the anchors and pivot are replaced, so a repeated Init stays where it was
    // scrolled to.
    float offset = initialized_ ? ScrollOffset() : 0.0f;
    if (horizontal) {
        c->setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        c->setPivot({0.0f, 0.5f});
        c->setAnchoredPosition({-offset, 0.0f});
    } else {
        c->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        c->setPivot({0.5f, 1.0f});
        c->setAnchoredPosition({0.0f, offset});
    }
    return true;
}

void RecyclingView::Start() {
    if (!initialized_) {
        Init();
    }
}

void RecyclingView::OnDisable() {
    // A running glide ends here with onDone(false) rather than waiting for the view to be enabled
    // again.
    CancelSmoothScroll();
    forwardTarget_ = nullptr;
    ScrollRect::OnDisable();
}

// ---- Layout -----------------------------------------------------------------------------

bool RecyclingView::ScrollsHorizontally() const {
    // A subclass that forces vertical wins over the orientation parameter.
    return !ForcesVertical() && BaseParameters().orientation == BaseParams::Orientation::Horizontal;
}

float RecyclingView::ViewportSize() const {
    RectTransform* view = viewRect();
    return view ? Along(view->rect().size(), ScrollsHorizontally()) : 0.0f;
}

float RecyclingView::ContentVirtualSize() const {
    return contentSize_;
}

float RecyclingView::MaxScrollOffset() const {
    // Content shorter than the viewport gives 0, which keeps the clamps to [0, MaxScrollOffset]
    // valid.
    return std::max(0.0f, contentSize_ - ViewportSize());
}

float RecyclingView::ScrollOffset() const {
    RectTransform* c = content();
    if (!c) {
        return 0.0f;
    }
    Vector2 p = c->anchoredPosition();
    return ScrollsHorizontally() ? -p.x : p.y;
}

float RecyclingView::ContentVirtualInsetFromViewportEnd() const {
    // Offset 100 with a viewport of 300 and content of 1000 gives -600: 600 units still lie beyond
    // the end.
    return ScrollOffset() + ViewportSize() - contentSize_;
}

int RecyclingView::LinesCount() const {
    int perLine = std::max(1, ItemsPerLine());
    // Rounds up so a partly filled last line counts: 7 items at 3 per line make (7 + 2) / 3 = 3
    // lines.
    return (itemsCount_ + perLine - 1) / perLine;
}

float RecyclingView::DefaultLineSize() const {
    float size = BaseParameters().defaultItemSize;
    // Without a positive default, a line is as long as the viewport.
    return size > 0.0f ? size : ViewportSize();
}

float RecyclingView::LineSize(int line) const {
    float reported =
        line >= 0 && line < static_cast<int>(reportedSizes_.size()) ? reportedSizes_[line] : -1.0f;
    // A reported length of 0 counts as a real length; only a negative entry means the default.
    return reported >= 0.0f ? reported : DefaultLineSize();
}

float RecyclingView::PaddingStart() const {
    const RectOffset& p = BaseParameters().padding;
    return ScrollsHorizontally() ? p.left : p.top;
}

float RecyclingView::PaddingEnd() const {
    const RectOffset& p = BaseParameters().padding;
    return ScrollsHorizontally() ? p.right : p.bottom;
}

float RecyclingView::GetItemOffset(int itemIndex) const {
    // An index before the first line gets the start padding, and one past the last line gets the
    // end of the last line. Shown holders beyond a shortened list are placed with that fallback
    // until the refresh recycles them.
    int line = itemIndex / std::max(1, ItemsPerLine());
    if (line < 0 || line >= static_cast<int>(lineStarts_.size())) {
        return line < 0 || lineStarts_.empty() ? PaddingStart() : contentSize_ - PaddingEnd();
    }
    return lineStarts_[line];
}

float RecyclingView::GetItemSize(int itemIndex) const {
    return LineSize(itemIndex / std::max(1, ItemsPerLine()));
}

float RecyclingView::GetScrollOffsetToShowItem(int itemIndex, float normalizedOffsetFromViewportStart,
                                               float normalizedPositionOfItemPivot) const {
    // An item at 500 of length 100 in a viewport of 400, with both fractions 0.5, gives 500 + 50 -
    // 200 = 350, which centres it.
    return GetItemOffset(itemIndex) + normalizedPositionOfItemPivot * GetItemSize(itemIndex) -
           normalizedOffsetFromViewportStart * ViewportSize();
}

float RecyclingView::AxisVelocity() const {
    return Along(velocity(), ScrollsHorizontally());
}

// Recomputes positions only: callers still have to limit the offset, place the shown holders and
// refresh. With padding 10 at both ends, spacing 5 and three lines of 100, the starts are 10, 115
// and 220 and the content is 330 long.
void RecyclingView::RebuildLayout() {
    int lines = LinesCount();
    // Lines that still exist keep their measured length; added ones start at -1, the default.
    reportedSizes_.resize(static_cast<size_t>(lines), -1.0f);
    lineStarts_.resize(static_cast<size_t>(lines));
    float spacing = BaseParameters().spacing;
    float position = PaddingStart();
    for (int line = 0; line < lines; ++line) {
        lineStarts_[line] = position;
        // Spacing goes between lines, so the last one adds none.
        position += LineSize(line) + (line + 1 < lines ? spacing : 0.0f);
    }
    contentSize_ = position + PaddingEnd();
    if (RectTransform* c = content()) {
        c->setSizeDelta(ScrollsHorizontally() ? Vector2{contentSize_, 0.0f} : Vector2{0.0f, contentSize_});
    }
    RectTransform* view = viewRect();
    // The size this layout was made for, which ViewportChanged compares against.
    laidOutViewportSize_ = view ? view->rect().size() : Vector2::zero();
    UpdateBounds();
}

bool RecyclingView::ViewportChanged() const {
    RectTransform* view = viewRect();
    Vector2 size = view ? view->rect().size() : Vector2::zero();
    // Both axes count, not just the scrolled one. The tolerance keeps rounding noise from causing
    // a new layout.
    return std::fabs(size.x - laidOutViewportSize_.x) > 0.01f ||
           std::fabs(size.y - laidOutViewportSize_.y) > 0.01f;
}

// Across the scroll direction the item is stretched, so its size delta is the negative padding and
// its position shifts by half the padding difference. With top 20 and bottom 10 in a height of
// 200, the item is 170 high and its centre lies 5 lower, leaving exactly those margins.
void RecyclingView::PlaceOnLine(RectTransform& item, int /*indexInLine*/, float lineStart,
                                float lineSize) const {
    const RectOffset& pad = BaseParameters().padding;
    if (ScrollsHorizontally()) {
        item.setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        item.setPivot({0.0f, 0.5f});
        item.setSizeDelta({lineSize, -pad.vertical()});
        item.setAnchoredPosition({lineStart, (pad.bottom - pad.top) * 0.5f});
    } else {
        item.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        item.setPivot({0.5f, 1.0f});
        item.setSizeDelta({-pad.horizontal(), lineSize});
        // The y axis points up, so lines further down have more negative positions.
        item.setAnchoredPosition({(pad.left - pad.right) * 0.5f, -lineStart});
    }
}

void RecyclingView::PlaceHolder(ItemViewsHolder& holder) const {
    RectTransform* root = holder.root();
    if (!root) {
        return;
    }
    if (root->parent() != content()) {
        // Passing false keeps the local placement instead of the world position; the anchors and
        // size are set right after.
        root->SetParent(content(), false);
    }
    int perLine = std::max(1, ItemsPerLine());
    int line = holder.itemIndex_ / perLine;
    PlaceOnLine(*root, holder.itemIndex_ % perLine, GetItemOffset(holder.itemIndex_), LineSize(line));
}

void RecyclingView::PlaceAllVisible() {
    for (auto& [index, holder] : visible_) {
        PlaceHolder(*holder);
    }
}

// ---- Data changes -----------------------------------------------------------------------

void RecyclingView::ResetItems(int count, bool keepVelocity) {
    if (!initialized_) {
        Init();
    }
    CancelSmoothScroll();
    // Done while the old count still holds, so the release hook runs for each shown item before
    // the data changes. The emptied map is what makes the refresh bind everything again.
    ReleaseAllVisible();
    // Measured lengths belonged to the old data.
    reportedSizes_.clear();
    ApplyCountChange(count, keepVelocity);
}

void RecyclingView::ChangeItemsCountAtEnd(int count, bool keepVelocity) {
    if (!initialized_) {
        Init();
    }
    CancelSmoothScroll();
    // Shown holders and measured lengths stay. Holders past a smaller count are recycled by the
    // refresh, since the visible range ends at the count.
    ApplyCountChange(count, keepVelocity);
}

void RecyclingView::ApplyCountChange(int count, bool keepVelocity) {
    // A negative count is treated as 0.
    itemsCount_ = std::max(0, count);
    // Tells a refresh pass that is running right now, when a hook made this change, that its range
    // is out of date.
    ++dataVersion_;
    noViewItems_.clear();
    // Before a successful Init the count is just stored; Init lays it out later.
    if (!initialized_) {
        return;
    }
    EnsureLayoutHasRebuilt();
    RebuildLayout();
    if (!keepVelocity) {
        StopMovement();
    }
    ClampScrollOffset();
    PlaceAllVisible();
    RefreshVisibleItems();
    NotifyIfPositionChanged();
}

// ---- Scroll position --------------------------------------------------------------------

double RecyclingView::GetNormalizedPosition() const {
    double hidden = static_cast<double>(contentSize_) - ViewportSize();
    bool horizontal = ScrollsHorizontally();
    if (hidden <= 0.0) {
        return horizontal ? 0.0 : 1.0;
    }
    double progress = ScrollOffset() / hidden;
    return horizontal ? progress : 1.0 - progress;
}

void RecyclingView::SetNormalizedPosition(double position) {
    CancelSmoothScroll();
    if (!initialized_) {
        Init();
    }
    EnsureLaidOut();
    double hidden = static_cast<double>(contentSize_) - ViewportSize();
    double progress = ScrollsHorizontally() ? position : 1.0 - position;
    StopMovement();
    // The position is not limited to 0..1 here; content that fits goes to offset 0.
    SetScrollOffset(hidden <= 0.0 ? 0.0f : static_cast<float>(progress * hidden));
}

void RecyclingView::ScrollTo(int itemIndex, float normalizedOffsetFromViewportStart,
                             float normalizedPositionOfItemPivot) {
    CancelSmoothScroll();
    if (!initialized_) {
        Init();
    }
    // Clamping an index needs at least one item, so an empty list returns before ClampedItemIndex.
    if (!initialized_ || itemsCount_ == 0) {
        return;
    }
    EnsureLaidOut();
    int index = ClampedItemIndex(itemIndex);
    float target =
        GetScrollOffsetToShowItem(index, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivot);
    StopMovement();
    SetScrollOffset(std::clamp(target, 0.0f, MaxScrollOffset()));
}

void RecyclingView::SmoothScrollTo(int itemIndex, float duration, float normalizedOffsetFromViewportStart,
                                   float normalizedPositionOfItemPivot, std::function<void(bool)> onDone) {
    if (!initialized_) {
        Init();
    }
    // The callback is told even when there is nothing to scroll to, so a caller waiting for it is
    // not left hanging.
    if (!initialized_ || itemsCount_ == 0) {
        CancelSmoothScroll();
        if (onDone) {
            onDone(false);
        }
        return;
    }
    EnsureLaidOut();
    int index = ClampedItemIndex(itemIndex);
    SmoothScrollToOffset(
        GetScrollOffsetToShowItem(index, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivot),
        duration, std::move(onDone));
}

void RecyclingView::SmoothScrollToOffset(float scrollOffset, float duration,
                                         std::function<void(bool)> onDone) {
    // The previous glide's onDone(false) runs here, before the new glide is set up.
    CancelSmoothScroll();
    if (!initialized_) {
        Init();
    }
    if (!initialized_) {
        if (onDone) {
            onDone(false);
        }
        return;
    }
    float target = std::clamp(scrollOffset, 0.0f, MaxScrollOffset());
    StopMovement();
    // A jump for no duration also keeps StepSmoothScroll from dividing by zero.
    if (duration <= 0.0f) {
        SetScrollOffset(target);
        if (onDone) {
            onDone(true);
        }
        return;
    }
    // The new id lets StepSmoothScroll tell this glide from one that a listener starts in its
    // place.
    smooth_ = {true, ++glides_, ScrollOffset(), target, 0.0f, duration, std::move(onDone)};
}

void RecyclingView::CancelSmoothScroll() {
    if (smooth_.active) {
        FinishSmoothScroll(false);
    }
}

void RecyclingView::StepSmoothScroll(float dt) {
    smooth_.elapsed += dt;
    float t = std::min(1.0f, smooth_.elapsed / smooth_.duration);
    // Cubic ease-out: halfway through the time, 1 - 0.125 = 0.875 of the way is covered, so a
    // glide from 0 to 400 stands at 350.
    float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    unsigned glide = smooth_.id;
    // Left-over scroll velocity would otherwise move the content on top of the glide.
    StopMovement();
    SetScrollOffset(smooth_.from + (smooth_.to - smooth_.from) * eased);
    // A listener of the move may have cancelled this glide or started another.
    if (t >= 1.0f && smooth_.active && smooth_.id == glide) {
        FinishSmoothScroll(true);
    }
}

void RecyclingView::FinishSmoothScroll(bool arrived) {
    // The callback is taken out and the state cleared before it runs, so it can start a new glide
    // without that being wiped afterwards.
    std::function<void(bool)> done = std::move(smooth_.onDone);
    smooth_ = SmoothScroll{};
    if (done) {
        done(arrived);
    }
}

int RecyclingView::ClampedItemIndex(int itemIndex) const {
    if (itemIndex >= 0 && itemIndex < itemsCount_) {
        return itemIndex;
    }
    Debug::LogWarning("RecyclingView \"" + gameObject()->name() + "\": item " + std::to_string(itemIndex) +
                      " is not among the " + std::to_string(itemsCount_) + " items; going to the nearest");
    // Valid only with at least one item; callers check that first.
    return std::clamp(itemIndex, 0, itemsCount_ - 1);
}

// Neither limits the offset nor refreshes the views; callers go on to set an offset.
void RecyclingView::EnsureLaidOut() {
    EnsureLayoutHasRebuilt();
    if (ViewportChanged()) {
        RebuildLayout();
        PlaceAllVisible();
    }
}

void RecyclingView::SetScrollOffset(float offset) {
    RectTransform* c = content();
    if (!c) {
        return;
    }
    Vector2 position = c->anchoredPosition();
    Vector2 target = ScrollsHorizontally() ? Vector2{-offset, position.y} : Vector2{position.x, offset};
    // An unchanged position does nothing, not even a refresh, so code that changed the layout has
    // to refresh on its own.
    if (target != position) {
        c->setAnchoredPosition(target);
        UpdateBounds();
        AfterContentMoved();
    }
}

void RecyclingView::ClampScrollOffset() {
    float offset = ScrollOffset();
    // Also brings back content that is pulled past an end.
    float clamped = std::clamp(offset, 0.0f, MaxScrollOffset());
    if (clamped != offset) {
        SetScrollOffset(clamped);
    }
}

// OnDrag moves the content through here. A glide is not cancelled at this point; OnBeginDrag has
// done that.
void RecyclingView::SetContentAnchoredPosition(Vector2 position) {
    ScrollRect::SetContentAnchoredPosition(position);
    AfterContentMoved();
}

void RecyclingView::SetNormalizedPosition(float value, int axis) {
    CancelSmoothScroll();
    ScrollRect::SetNormalizedPosition(value, axis);
    AfterContentMoved();
}

void RecyclingView::AfterContentMoved() {
    if (!initialized_) {
        return;
    }
    // Views come first, so listeners find holders for the new position, and a twin pass may still
    // change the content's length and with it the position reported.
    RefreshVisibleItems();
    NotifyIfPositionChanged();
}

void RecyclingView::OnScrollPositionChanged(double normalizedPosition) {
    onScrollPositionChanged.Invoke(normalizedPosition);
}

// Say a listener told 0.2 moves the content to 0.5: the nested call just sets notifyAgain_, and
// the next round reports 0.5. Listeners are thus not called from within their own call by this
// path.
void RecyclingView::NotifyIfPositionChanged() {
    if (!initialized_) {
        return;
    }
    if (notifying_) {
        notifyAgain_ = true;
        return;
    }
    notifying_ = true;
    for (int round = 0; round < kMaxNotifyRounds; ++round) {
        notifyAgain_ = false;
        double position = GetNormalizedPosition();
        // The first report goes out whatever its value; later ones need a different position.
        if (hasReported_ && position == reportedPosition_) {
            break;
        }
        hasReported_ = true;
        // Stored before the call, so a change left over when the rounds run out still differs and
        // is reported by a later call.
        reportedPosition_ = position;
        OnScrollPositionChanged(position);
        if (!notifyAgain_) {
            break;
        }
    }
    notifying_ = false;
}

void RecyclingView::LateUpdate() {
    if (!initialized_) {
        ScrollRect::LateUpdate();
        return;
    }
    if (smooth_.active) {
        // Unscaled time keeps a glide running while the game's time is slowed or paused.
        StepSmoothScroll(Time::unscaledDeltaTime());
    }
    ScrollRect::LateUpdate();
    if (ViewportChanged()) {
        RebuildLayout();
        ClampScrollOffset();
        PlaceAllVisible();
    }
    // Runs each frame even without movement, which also replaces holders whose root has gone and
    // finishes what the pass limit left over.
    RefreshVisibleItems();
    NotifyIfPositionChanged();
}

// ---- Views of the shown items -----------------------------------------------------------

void RecyclingView::RefreshVisibleItems() {
    if (!initialized_) {
        return;
    }
    // Hooks called during a pass may move the content or change the data. A nested pass would
    // alter the holders the outer one is working on, so it only asks for one more round.
    if (refreshing_) {
        refreshAgain_ = true;
        return;
    }
    refreshing_ = true;
    for (int pass = 0; pass < kMaxRefreshPasses; ++pass) {
        refreshAgain_ = false;
        bool settled = RefreshPass();
        if (settled && !refreshAgain_) {
            break;
        }
    }
    refreshing_ = false;
}

void RecyclingView::VisibleRange(int& first, int& end) const {
    int lines = LinesCount();
    float viewport = ViewportSize();
    first = 0;
    end = 0;
    if (lines == 0 || viewport <= 0.0f) {
        return;
    }
    float start = ScrollOffset();
    float stop = start + viewport;
    int firstLine =
        PartitionPoint(lines, [&](int line) { return lineStarts_[line] + LineSize(line) <= start; });
    int endLine = PartitionPoint(lines, [&](int line) { return lineStarts_[line] < stop; });
    int perLine = std::max(1, ItemsPerLine());
    first = std::min(itemsCount_, firstLine * perLine);
    // The last line may be partly filled: 3 lines of 3 reach 9, limited to 7 when there are 7
    // items.
    end = std::min(itemsCount_, endLine * perLine);
}

// Returns false when the range has to be worked out again, because a hook changed the data or
// measured lengths changed the layout.
bool RecyclingView::RefreshPass() {
    unsigned version = dataVersion_;
    std::erase_if(visible_, [](const auto& entry) { return entry.second->root() == nullptr; });
    int first = 0;
    int end = 0;
    VisibleRange(first, end);
    // Before the fill below, so holders that just left can serve the items that enter.
    RecycleOutside(first, end);
    if (dataVersion_ != version) {
        return false;
    }
    std::vector<int> measured;
    for (int index = first; index < end; ++index) {
        if (visible_.count(index) > 0 || noViewItems_.count(index) > 0) {
            continue;
        }
        std::unique_ptr<ItemViewsHolder> holder = FromBinOrNew(index);
        if (!holder) {
            noViewItems_.insert(index);
            continue;
        }
        ItemViewsHolder* shown = holder.get();
        // Indexed, stored, activated and placed before binding, so the bind hook can look the item
        // up and read its laid-out size. If the hook resets the data, the holder is found in
        // visible_ and released like the others.
        shown->itemIndex_ = index;
        visible_[index] = std::move(holder);
        shown->root()->gameObject()->SetActive(true);
        PlaceHolder(*shown);
        // Cleared for each item, so only those whose own bind asked for it are measured.
        twinPassRequested_ = false;
        BindHolder(*shown);
        if (dataVersion_ != version) {
            return false;
        }
        if (twinPassRequested_) {
            measured.push_back(index);
        }
    }
    twinPassRequested_ = false;
    if (MeasureTwinPass(measured)) {
        RebuildLayout();
        ClampScrollOffset();
        PlaceAllVisible();
        // New lengths may bring other items into view or push some out.
        return false;
    }
    return true;
}

bool RecyclingView::MeasureTwinPass(const std::vector<int>& items) {
    bool changed = false;
    // Items sharing a line have no length of their own, so nothing is measured. Below, with one
    // item per line, the item index is also the line index.
    if (ItemsPerLine() > 1) {
        return false;
    }
    for (int index : items) {
        // Looked up anew each time, since a measuring hook may have changed which items are shown.
        auto it = visible_.find(index);
        if (it == visible_.end()) {
            continue;
        }
        float size = std::max(0.0f, MeasureHolderOnTwinPass(*it->second));
        // A length that matches the current one is no change, which lets the refresh settle.
        // Negative answers were raised to 0 above.
        if (std::fabs(size - LineSize(index)) > 0.01f) {
            reportedSizes_[index] = size;
            changed = true;
        }
    }
    return changed;
}

void RecyclingView::RecycleOutside(int first, int end) {
    // Collected first, because the release hook may change visible_ while it would be iterated;
    // for the same reason each index is looked up again below.
    std::vector<int> leaving;
    for (const auto& [index, holder] : visible_) {
        if (index < first || index >= end) {
            leaving.push_back(index);
        }
    }
    for (int index : leaving) {
        auto it = visible_.find(index);
        if (it == visible_.end()) {
            continue;
        }
        std::unique_ptr<ItemViewsHolder> holder = std::move(it->second);
        // Out of the map before the hook runs, so a lookup from the hook no longer finds the item
        // as shown. The holder keeps its index until ToBin.
        visible_.erase(it);
        ReleaseHolder(*holder);
        ToBin(std::move(holder));
    }
}

void RecyclingView::ReleaseAllVisible() {
    std::map<int, std::unique_ptr<ItemViewsHolder>> leaving;
    // Looping over a local map keeps the iteration valid whatever the hook does to visible_.
    leaving.swap(visible_);
    for (auto& [index, holder] : leaving) {
        ReleaseHolder(*holder);
        ToBin(std::move(holder));
    }
}

void RecyclingView::ToBin(std::unique_ptr<ItemViewsHolder> holder) {
    RectTransform* root = holder->root();
    // A holder whose root has gone cannot be shown again, so it is destroyed instead of kept.
    if (!root) {
        return;
    }
    holder->itemIndex_ = -1;
    root->gameObject()->SetActive(false);
    bin_.push_back(std::move(holder));
}

std::unique_ptr<ItemViewsHolder> RecyclingView::FromBinOrNew(int itemIndex) {
    std::erase_if(bin_, [](const auto& holder) { return holder->root() == nullptr; });
    // Searched from the most recently binned holder back. One that is refused stays in the bin for
    // an item it does fit.
    for (auto it = bin_.rbegin(); it != bin_.rend(); ++it) {
        if (CanReuseHolder(**it, itemIndex)) {
            std::unique_ptr<ItemViewsHolder> holder = std::move(*it);
            // A reverse iterator's base is one element further on, so stepping once first makes
            // base() point at the holder just taken.
            bin_.erase(std::next(it).base());
            return holder;
        }
    }
    std::unique_ptr<ItemViewsHolder> made = MakeHolder(itemIndex);
    // A holder without a root counts as not made; RefreshPass then notes the item in noViewItems_.
    if (made && !made->root()) {
        return nullptr;
    }
    return made;
}

ItemViewsHolder* RecyclingView::GetBaseHolderAt(int visibleIndex) const {
    if (visibleIndex < 0 || visibleIndex >= VisibleItemsCount()) {
        return nullptr;
    }
    // The map is ordered by item index, so walking from its beginning gives item order.
    auto it = visible_.begin();
    std::advance(it, visibleIndex);
    return it->second.get();
}

ItemViewsHolder* RecyclingView::GetBaseHolderIfVisible(int itemIndex) const {
    auto it = visible_.find(itemIndex);
    return it == visible_.end() ? nullptr : it->second.get();
}

// ---- Drags ------------------------------------------------------------------------------

bool RecyclingView::IsAcrossScrollDirection(const PointerEventData& eventData) const {
    // Measured from where the press began, not from the last event. An exact diagonal counts as
    // along, so this view keeps the drag.
    Vector2 moved = eventData.position - eventData.pressPosition;
    return ScrollsHorizontally() ? std::fabs(moved.y) > std::fabs(moved.x)
                                 : std::fabs(moved.x) > std::fabs(moved.y);
}

GameObject* RecyclingView::ParentDragHandler() const {
    // The search starts above this object, since this view handles drags itself and would be found
    // first.
    GameObject* parent = gameObject()->ParentObject();
    return parent ? ExecuteEvents::GetEventHandler<IDragHandler>(parent) : nullptr;
}

void RecyclingView::ForwardBeginDrag(GameObject* parent, PointerEventData& eventData) {
    forwardTarget_ = parent;
    // The event system sends the rest of the gesture to the new drag target.
    eventData.pointerDrag = parent;
    // The parent has not been prepared for this gesture, so it gets the initialize event before
    // the begin event.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        parent, eventData, [](IInitializePotentialDragHandler& h, PointerEventData& data) {
            h.OnInitializePotentialDrag(data);
        });
    ExecuteEvents::Execute<IBeginDragHandler>(
        parent, eventData, [](IBeginDragHandler& h, PointerEventData& data) { h.OnBeginDrag(data); });
}

void RecyclingView::OnInitializePotentialDrag(PointerEventData& eventData) {
    forwardTarget_ = nullptr;
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void RecyclingView::OnBeginDrag(PointerEventData& eventData) {
    forwardTarget_ = nullptr;
    // Decided once, at the start of the gesture. A drag handed on leaves a running glide alone, as
    // the cancel comes after this.
    if (BaseParameters().forwardDragToParents && IsAcrossScrollDirection(eventData)) {
        if (GameObject* parent = ParentDragHandler()) {
            ForwardBeginDrag(parent, eventData);
            return;
        }
    }
    CancelSmoothScroll();
    ScrollRect::OnBeginDrag(eventData);
    // The base may decline the drag; then no began event is raised, and OnEndDrag raises no ended
    // event either.
    if (!isDragging()) {
        return;
    }
    dragPosition_ = content()->anchoredPosition();
    onDragBegan.Invoke();
}

void RecyclingView::OnDrag(PointerEventData& eventData) {
    if (GameObject* target = forwardTarget_.get()) {
        ExecuteEvents::Execute<IDragHandler>(target, eventData,
                                             [](IDragHandler& h, PointerEventData& data) { h.OnDrag(data); });
        return;
    }
    RectTransform* view = viewRect();
    RectTransform* c = content();
    if (!isDragging() || !IsActive() || !c || !view) {
        return;
    }
    Vector2 now;
    Vector2 before;
    // Both the current and the previous pointer position are converted, so the difference is in
    // the viewport's local units rather than screen pixels.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, now) ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position - eventData.delta,
                                                                  before)) {
        return;
    }
    Vector2 delta = now - before;
    if (ScrollsHorizontally()) {
        delta.y = 0.0f;
    } else {
        delta.x = 0.0f;
    }
    dragPosition_ += delta;
    // CalculateOffset works from the bounds, which have to match the content's current place.
    UpdateBounds();
    Vector2 position = dragPosition_;
    Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    // Takes back the whole overshoot past an end. With elastic movement, the part RubberDelta
    // allows is then given back, while dragPosition_ keeps the full distance for the next event.
    position += offset;
    if (movementType() == MovementType::Elastic) {
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, viewBounds().width);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, viewBounds().height);
        }
    }
    SetContentAnchoredPosition(position);
}

void RecyclingView::OnEndDrag(PointerEventData& eventData) {
    if (GameObject* target = forwardTarget_.get()) {
        // Cleared before the call, so the gesture is over for this view whatever the handler does.
        forwardTarget_ = nullptr;
        ExecuteEvents::Execute<IEndDragHandler>(
            target, eventData, [](IEndDragHandler& h, PointerEventData& data) { h.OnEndDrag(data); });
        return;
    }
    // Read before the base ends the drag, so the ended event is raised just for a drag that was
    // under way here.
    bool wasDragging = isDragging();
    ScrollRect::OnEndDrag(eventData);
    if (wasDragging) {
        onDragEnded.Invoke();
    }
}
