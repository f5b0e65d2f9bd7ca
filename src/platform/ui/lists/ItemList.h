// The item data of a recycling view: an ordered list of models bound to the view, which
// learns of changes when told. Models may be edited through List() and then announced with
// NotifyListChangedExternally; InsertItemsAtEnd announces itself. A list made with
// keepVelocityOnCountChange lets a scroll in progress go on across count changes.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/lists/RecyclingView.h"

#include <utility>
#include <vector>

template <class T> class ItemList {
  public:
    explicit ItemList(RecyclingView* view, bool keepVelocityOnCountChange = false)
        : view_(view), keepVelocity_(keepVelocityOnCountChange) {}

    std::vector<T>& List() { return items_; }
    const std::vector<T>& List() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    T& operator[](int index) { return items_.at(static_cast<size_t>(index)); }
    const T& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }

    // Empties the list; the view hears of it with the next insertion or notification.
    void Clear() {
        items_.clear();
        replaced_ = true;
    }
    // Appends and tells the view: items already shown stay as they are, new ones in view
    // are bound. After a Clear every item is new, so every shown item is bound again.
    void InsertItemsAtEnd(std::vector<T> items) {
        for (T& item : items) {
            items_.push_back(std::move(item));
        }
        if (replaced_) {
            NotifyListChangedExternally();
        } else if (RecyclingView* view = view_.get()) {
            view->ChangeItemsCountAtEnd(Count(), keepVelocity_);
        }
    }
    void ResetItems(std::vector<T> items) {
        items_ = std::move(items);
        NotifyListChangedExternally();
    }
    // The list was changed through List(): the view takes the new count and binds every
    // shown item again.
    void NotifyListChangedExternally() {
        replaced_ = false;
        if (RecyclingView* view = view_.get()) {
            view->ResetItems(Count(), keepVelocity_);
        }
    }

  private:
    Ref<RecyclingView> view_;
    std::vector<T> items_;
    bool keepVelocity_ = false;
    bool replaced_ = false;
};
