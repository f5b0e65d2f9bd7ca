/*
 * Tells tablets from phones by shape and relays the login day count.
 */
#include "data/Utils.h"

#include "data/GameRoot.h"
#include "platform/device/Screen.h"

bool Utils::IsPad() {
    if (Screen::height() <= 0) {
        return false;
    }
    // 1536 by 2048 gives 0.75, a tablet; 1080 by 1920 gives 0.5625, a phone.
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) >= 0.6f;
}

int Utils::GetLoginTotalDays() {
    return GameRoot::LoginDays();
}
