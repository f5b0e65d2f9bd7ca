/*
 * Closes the popup through the main menu, if there is one.
 */
#include "menus/BoardNoAdPopupUI.h"

#include "menus/UIMain.h"

void BoardNoAdPopupUI::CloseCurrentPopup() {
    if (UIMain* menu = UIMain::Instance()) {
        menu->NoAdBoardPopupUIState(false);
    }
}
