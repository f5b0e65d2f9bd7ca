// The popup that asks before a rewarded ad unlocks a palette page on the colouring screen.
// As the picture popup, it only starts the ad or cancels by clearing the pending handler;
// either way the current colour is deselected. Its going also clears the pending handler.
#pragma once

#include "data/VelSingleMono.h"

#include <string>

class BoardRewardPopupUI : public VelSingleMono<BoardRewardPopupUI> {
  public:
    std::string templateId;
    std::string paletteId;
    // Shown and its watch button not used yet.
    bool StayCurrentPopup = false;

    void InitBoardRewardPopupUI(const std::string& _template_id, const std::string& _palette_id);
    void OnClickRewardButton();
    void CloseCurrentPopup();

    void OnDestroy() override;

  private:
    void Report(const std::string& eventName) const;
};
