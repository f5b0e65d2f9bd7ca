// The bottom bar of the menu: two toggles (in one group, so exactly one is on) switch
// between the home catalogue and My works, showing the chosen page's canvas group and
// highlighting its icon and label.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>

class CanvasGroup;
class Image;
class Sprite;
class Text;
class Toggle;

class BottomMeunManager : public Component {
  public:
    Ref<Toggle> mainBtnToggle;
    Ref<Toggle> myBtnToggle;
    Ref<Image> mainImage;
    Ref<Image> myImage;
    Ref<Text> mainText;
    Ref<Text> myText;
    std::shared_ptr<Sprite> mainHightlight_sprite;
    std::shared_ptr<Sprite> mainDark_sprite;
    std::shared_ptr<Sprite> myHightlight_sprite;
    std::shared_ptr<Sprite> myDark_sprite;
    Ref<CanvasGroup> mainCanvas;
    Ref<CanvasGroup> myCanvas;

    void Start() override;
    void OnDestroy() override;

    // Switches to the home page; false when it is shown already.
    bool ShowHomePage();

    void OnMainToggleClick(bool value);
    void OnMyToggleClick(bool value);

  private:
    static void ShowTab(CanvasGroup* page, Image* icon, Text* label, const std::shared_ptr<Sprite>& sprite,
                        bool shown);
};
