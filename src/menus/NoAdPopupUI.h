// The popup that says no rewarded ad is ready for a picture; its button closes it.
#pragma once

#include "platform/core/Component.h"

class NoAdPopupUI : public Component {
  public:
    void CloseCurrentPopup();
};
