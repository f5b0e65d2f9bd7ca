// The parts of a tag item the tag bar updates, found by their paths under the item root:
// the background image ("BackgroundImage"), its title ("BackgroundImage/TitleText") and
// the ColorTag on the root.
#pragma once

#include "coloring/ColorTag.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/lists/ItemViewsHolder.h"

namespace VEL::Lists {

class MyListItemViewsHolder : public ItemViewsHolder {
  public:
    static constexpr const char* kBackgroundPath = "BackgroundImage";
    static constexpr const char* kTitlePath = "BackgroundImage/TitleText";

    Ref<Text> titleText;
    Ref<Image> backgroundImage;
    Ref<ColorTag> colorTag;

    void CollectViews() override {
        ItemViewsHolder::CollectViews();
        titleText = GetComponentAtPath<Text>(kTitlePath);
        backgroundImage = GetComponentAtPath<Image>(kBackgroundPath);
        colorTag = GetComponentAtPath<ColorTag>("");
    }
};

} // namespace VEL::Lists
