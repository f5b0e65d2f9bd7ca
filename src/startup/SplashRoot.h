// A plainer splash: when its scene starts it loads its next scene additively, behind a tips
// banner sized to its text.
#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>

class RectTransform;
class Text;

class SplashRoot : public Component {
  public:
    // The banner's width beyond its text: the padding on both sides and the icon.
    static constexpr float kTextPadding = 84.0f;
    static constexpr float kIconWidth = 48.0f;

    std::string nextSceneName;
    std::shared_ptr<AsyncOperation> async;
    Ref<RectTransform> tipsRect;
    Ref<Text> tipsTxt;

    void Start() override;
};
