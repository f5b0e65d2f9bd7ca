// What a recycling view keeps for each item it shows: the item's root, made from the
// item template, the index of the item shown now, and the components a subclass looks up
// once in CollectViews (by path under the root) so that binding an item searches nothing.
// The root belongs to the scene (it sits under the view's content); the view owns the holder.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

#include <string>

class ItemTemplate;

class ItemViewsHolder {
  public:
    virtual ~ItemViewsHolder() = default;

    // Makes the root from the template under parent for item itemIndex, then (unless told
    // otherwise) activates it and collects the views. False when no root could be made.
    bool Init(const ItemTemplate& itemTemplate, Transform* parent, int itemIndex, bool activateRoot = true,
              bool callCollectViews = true);
    // Looks up the components the updates need; subclasses call the base first.
    virtual void CollectViews() {}

    // The component on the object at path under the root ("" is the root itself); a
    // warning when no object is at that path, null without one when it lacks the component.
    template <class T> T* GetComponentAtPath(const std::string& path) const {
        GameObject* object = ObjectAtPath(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    RectTransform* root() const { return root_.get(); }
    // The item shown now; -1 while the holder waits in the recycle bin.
    int itemIndex() const { return itemIndex_; }

  private:
    friend class RecyclingView;
    GameObject* ObjectAtPath(const std::string& path) const;

    Ref<RectTransform> root_;
    int itemIndex_ = -1;
};
