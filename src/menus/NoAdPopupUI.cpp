/*
 * Closes the no-ad popup through the menu, if one exists.
 */
#include "menus/NoAdPopupUI.h"

#include "menus/UIMain.h"

void NoAdPopupUI::CloseCurrentPopup() {
    if (UIMain* menu = UIMain::Instance()) {
        menu->NoAdPopupUIState(false);
    }
}
