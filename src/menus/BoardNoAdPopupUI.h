// The popup that says no rewarded ad is ready for a palette page; its button closes it.
#pragma once

#include "platform/core/Component.h"

class BoardNoAdPopupUI : public Component {
  public:
    void CloseCurrentPopup();
};
