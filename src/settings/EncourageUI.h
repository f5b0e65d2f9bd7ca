// The rating panel: asks once per install, when a picture is finished while the player
// owns exactly three, for one to five stars. The star slider's whole value v stands for
// v - 1 stars (its first slot is the empty rating); five stars open the app's store page,
// fewer open the feedback panel, none makes the hint flash orange. Once shown ("EnterEncouragePanel"
// stored) it never shows again, whatever the player answers.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <memory>
#include <vector>

class CanvasGroup;
class Image;
class MenuPanels;
class Slider;
class Sprite;
class Text;

class EncourageUI : public VelSingleMono<EncourageUI> {
  public:
    static constexpr int kOwnPicturesToAsk = 3;
    // The slider value that opens the store page (five stars).
    static constexpr int kStoreValue = 6;
    // The menu's panel switches; set by the scene's builder (none: nothing to switch).
    MenuPanels* menuPanels = nullptr;
    static constexpr float kStarsDelay = 1.5f;
    static constexpr float kStarsSeconds = 2.0f;

    // Star images in order; slider value v lights the first v.
    std::vector<Ref<Image>> starsImage;
    Ref<CanvasGroup> encourageCanvas;
    Ref<Image> _bannerImage;
    std::shared_ptr<Sprite> cn_banner;
    std::shared_ptr<Sprite> en_banner;
    std::shared_ptr<Sprite> hightLight;
    std::shared_ptr<Sprite> darkLight;
    Ref<Slider> starSlider;
    Ref<Image> _encourageBtn;
    Ref<Text> _hintText;

    void InitEncouragePanel();
    void StarsState();
    void OnCannelButton();
    void OnEncourageButton();

  private:
    int SliderValue() const;
    Routine OpeningRoutine();
    // The stars' animation: each star swells and settles in turn, over and over.
    void PlayStarAnimation();
    void StopStarAnimation();
    void FlashHint();
    void ShowPanel(bool shown);
};
