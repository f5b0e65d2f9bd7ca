// A recycling list (horizontal or vertical) with parameters TParams (BaseParams or derived)
// and view holders THolder. A game adapter derives from it and overrides the hooks:
// CreateViewsHolder (by default: from parameters.itemTemplate when TParams has one),
// UpdateViewsHolder (bind a shown item), OnBeforeRecycleOrDisableViewsHolder (an item
// leaves view), IsRecyclable (for lists with several kinds of item) and
// UpdateItemSizeOnTwinPass (an item's length, asked after ScheduleComputeVisibilityTwinPass).
#pragma once

#include "platform/core/Debug.h"
#include "platform/ui/lists/ItemTemplate.h"
#include "platform/ui/lists/RecyclingView.h"

#include <memory>
#include <type_traits>

template <class TParams, class THolder> class RecyclingListView : public RecyclingView {
    static_assert(std::is_base_of_v<BaseParams, TParams>, "list parameters derive from BaseParams");
    static_assert(std::is_base_of_v<ItemViewsHolder, THolder>, "holders derive from ItemViewsHolder");

  public:
    TParams parameters;

    THolder* GetItemViewsHolderIfVisible(int itemIndex) const {
        return static_cast<THolder*>(GetBaseHolderIfVisible(itemIndex));
    }
    // The visibleIndex-th shown holder, in item order.
    THolder* GetItemViewsHolder(int visibleIndex) const {
        return static_cast<THolder*>(GetBaseHolderAt(visibleIndex));
    }

  protected:
    virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) {
        if constexpr (requires(TParams & p) { p.itemTemplate.Instantiate(nullptr); }) {
            auto holder = std::make_unique<THolder>();
            if (!holder->Init(parameters.itemTemplate, content(), itemIndex)) {
                return nullptr;
            }
            return holder;
        } else {
            Debug::LogError(
                "RecyclingListView \"" + gameObject()->name() +
                "\": no item template in the parameters, and CreateViewsHolder is not overridden");
            return nullptr;
        }
    }
    virtual void UpdateViewsHolder(THolder& holder) = 0;
    virtual void OnBeforeRecycleOrDisableViewsHolder(THolder& /*holder*/) {}
    virtual bool IsRecyclable(THolder& /*holder*/, int /*itemIndex*/) { return true; }
    // The item's length along the scroll direction; by default its root's.
    virtual float UpdateItemSizeOnTwinPass(THolder& holder) {
        Vector2 size = holder.root()->rect().size();
        return ScrollsHorizontally() ? size.x : size.y;
    }

    BaseParams& BaseParameters() override { return parameters; }

  private:
    std::unique_ptr<ItemViewsHolder> MakeHolder(int itemIndex) final { return CreateViewsHolder(itemIndex); }
    bool CanReuseHolder(ItemViewsHolder& holder, int itemIndex) final {
        return IsRecyclable(static_cast<THolder&>(holder), itemIndex);
    }
    void BindHolder(ItemViewsHolder& holder) final { UpdateViewsHolder(static_cast<THolder&>(holder)); }
    void ReleaseHolder(ItemViewsHolder& holder) final {
        OnBeforeRecycleOrDisableViewsHolder(static_cast<THolder&>(holder));
    }
    float MeasureHolderOnTwinPass(ItemViewsHolder& holder) final {
        return UpdateItemSizeOnTwinPass(static_cast<THolder&>(holder));
    }
};
