// One colour button of a palette page: a toggle with the colour swatch, a checkmark and a
// small bling mark that shows while the bling switch is on. A click on a usable page picks
// the colour (GamingUI::OnToggleChange); on a locked page it asks for a rewarded ad
// through the palette reward popup and picks the colour once the ad has completed.
#pragma once

#include "coloring/PaletteSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"

#include <string>

class ColorSelectPageToggleGroup;
class Graphic;
class Image;
class Toggle;

class ColorSelectOne : public Component, public IPointerClickHandler {
  public:
    // How often (in frames) the bling mark follows the switch.
    static constexpr int kBlingCheckFrames = 19;
    static constexpr float kSelectedBlingScale = 1.1f;

    Ref<Toggle> toggle;
    Ref<Image> imgColor;
    Ref<Graphic> checkmark;
    Ref<Image> imgBling;
    PaletteSlot toggleOnPos;
    std::string currentPlayingId;
    std::string currentPaletteId;

    // Subscribes to the toggle; the scene sets the references before the object is active.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnToggleValueChanged(bool b);
    void OnPointerClick(PointerEventData& eventData) override;
    void OnGetBoardRewardCompleteCallback();
    void SetBling(bool b);

  private:
    // The page's group, two levels up (button → page row → page item).
    ColorSelectPageToggleGroup* PageGroup() const;
    void PickColor();
};
