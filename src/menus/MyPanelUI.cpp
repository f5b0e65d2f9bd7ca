/*
 * Stretches the grid's viewport to the panel's top, then has the grid load its data.
 */
#include "menus/MyPanelUI.h"

#include "menus/MyListScrollView.h"
#include "platform/core/Debug.h"
#include "platform/ui/RectTransform.h"

void MyPanelUI::RefreshMyUI() {
    auto* viewport = viewport_go ? dynamic_cast<RectTransform*>(viewport_go->transform()) : nullptr;
    auto* panel = dynamic_cast<RectTransform*>(transform());
    if (viewport && panel) {
        // Takes the right offset from the panel and sets the top offset to zero.
        viewport->setOffsetMax({panel->offsetMax().x, 0.0f});
    }
    if (MyListScrollView* grid = MyListScrollView::Instance()) {
        grid->LoadMainScrollData();
    } else {
        Debug::LogError("MyPanelUI: the scene has no My works grid");
    }
}
