// The parts of a tag item the tag bar updates, found by their paths under the item root:
// the background image ("BackgroundImage"), its title ("BackgroundImage/TitleText") and
// the ColorTag on the root.
#pragma once

#include "coloring/ColorTag.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VEL::Lists {

struct MyListItemViewsHolder {
    static constexpr const char* kBackgroundPath = "BackgroundImage";
    static constexpr const char* kTitlePath = "BackgroundImage/TitleText";

    Ref<Text> titleText;
    Ref<Image> backgroundImage;
    Ref<ColorTag> colorTag;

    static MyListItemViewsHolder CollectViews(GameObject& root) {
        MyListItemViewsHolder holder;
        if (Transform* title = root.transform()->Find(kTitlePath)) {
            holder.titleText = title->GetComponent<Text>();
        }
        if (Transform* background = root.transform()->Find(kBackgroundPath)) {
            holder.backgroundImage = background->GetComponent<Image>();
        }
        holder.colorTag = root.GetComponent<ColorTag>();
        return holder;
    }
};

} // namespace VEL::Lists
