// The popup that asks before a rewarded ad unlocks a picture (a locked catalogue cell, or
// a locked next picture on the completion screen). The caller registers its completion
// handler with the ad facade and shows the popup first; the popup only starts the ad, or
// cancels by clearing that handler. It never grants anything itself.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

#include <string>

class RawImage;

class RewardPopupUI : public VelSingleMono<RewardPopupUI> {
  public:
    Ref<RawImage> rawImage;
    std::string levelName;
    std::string svg;
    // The catalogue id in decimal.
    std::string id;
    // Shown and its watch button not used yet.
    bool StayCurrentPopup = false;

    void InitRewardPopupUI(const std::string& _levelName, const std::string& _svg, int _id);
    void OnClickRewardButton();
    void CloseCurrentPopup();

  private:
    void Report(const std::string& eventName) const;
};
