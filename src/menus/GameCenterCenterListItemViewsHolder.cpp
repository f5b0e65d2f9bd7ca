/*
 * Ties the catalogue grid to its row: collecting the views starts the grid's first build, and the
 * first resize fires the pending action.
 */
#include "menus/GameCenterCenterListItemViewsHolder.h"

#include "menus/MainListScrollView.h"
#include "platform/core/Debug.h"
#include "platform/ui/RectTransform.h"

namespace VEL::Lists {

void GameCenterCenterListItemViewsHolder::CollectViews() {
    CenterPageListItemViewsHolder::CollectViews();
    mainView = GetComponentAtPath<MainListScrollView>("");
    Debug::Log("====== Center List Show=======");
    if (MainListScrollView* view = mainView.get()) {
        view->InitScrollMain();
    } else {
        Debug::LogError("GameCenterCenterListItemViewsHolder: the grid row has no MainListScrollView");
    }
}

void GameCenterCenterListItemViewsHolder::UpdateSize(float _modelHeight) {
    CenterPageListItemViewsHolder::UpdateSize(_modelHeight);
    if (onRowHeightSet) {
        // Moved out and cleared before the call, so a resize from inside the action cannot run it
        // a second time; later sizings find it empty.
        std::function<void()> once = std::move(onRowHeightSet);
        onRowHeightSet = nullptr;
        once();
    }
}

void GameCenterCenterListItemViewsHolder::Show() {
    if (RectTransform* row = root()) {
        row->gameObject()->SetActive(true);
    }
}

void GameCenterCenterListItemViewsHolder::Hide() {
    if (RectTransform* row = root()) {
        row->gameObject()->SetActive(false);
    }
}

} // namespace VEL::Lists
