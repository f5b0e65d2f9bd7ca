// A panel for watching every path of the native SDK by hand: one button per ad kind and
// per save or share call, and a line that shows the SDK's latest answer. Works with or
// without the ad module (without it the buttons find nothing to call and say so).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

class Text;

class SdkDebugPanel : public Component {
  public:
    static constexpr const char* kObjectName = "SdkDebug";
    static constexpr const char* kAnswerMethod = "OnSdkAnswer";

    Ref<Text> status;

    void Awake() override;
    void OnDestroy() override;

    void OnInit();
    void OnSplash();
    void OnInterstitial();
    void OnReward();
    void OnBannerShow();
    void OnBannerHide();
    void OnSave();
    void OnShare();
    void OnToast();

  private:
    void Show(const std::string& line);
    void SubscribeToAdEvents();
    std::string CaptureScreen() const;
};
