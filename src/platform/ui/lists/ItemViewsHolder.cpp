/*
 * Ties a holder to a freshly made item root and resolves paths below that root for component
 * lookups. Init has to succeed before lookups find anything; until then they give null without a
 * warning.
 */
#include "platform/ui/lists/ItemViewsHolder.h"

#include "platform/core/Debug.h"
#include "platform/ui/lists/ItemTemplate.h"

bool ItemViewsHolder::Init(const ItemTemplate& itemTemplate, Transform* parent, int itemIndex,
                           bool activateRoot, bool callCollectViews) {
    GameObject* object = itemTemplate.Instantiate(parent);
    auto* rect = object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
    // Covers both a missing object and a plain Transform; the holder's fields stay unchanged.
    if (!rect) {
        return false;
    }
    root_ = rect;
    itemIndex_ = itemIndex;
    object->SetActive(activateRoot);
    // Runs last because CollectViews looks up components through root_.
    if (callCollectViews) {
        CollectViews();
    }
    return true;
}

GameObject* ItemViewsHolder::ObjectAtPath(const std::string& path) const {
    RectTransform* rootRect = root_.get();
    if (!rootRect) {
        return nullptr;
    }
    Transform* found = path.empty() ? rootRect : rootRect->Find(path);
    if (!found) {
        Debug::LogWarning("ItemViewsHolder: no \"" + path + "\" under item \"" +
                          rootRect->gameObject()->name() + "\"");
        return nullptr;
    }
    return found->gameObject();
}
