/*
 * Fills the outer list in two steps: the list is initialised with a callback, then given one model
 * for the title and one for the grid row. Making the last row's holder calls back into
 * GetComponentByViewsTrans, which sets the banner under ViewsTrans, or does nothing when that
 * container is not set.
 */
#include "menus/CenterPageController.h"

#include "menus/CenterPageListAdapter.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "settings/UITitlePanel.h"

using VEL::Lists::CenterPageListItemModel;

void CenterPageController::InitPageList() {
    if (!gameCenterListAdapter) {
        Debug::LogError("CenterPageController: the home page has no list");
        return;
    }
    InitGameCenterListAdapter();
    // Must follow the initialisation, which clears the data and stores the callback that row
    // creation consumes.
    CreateGameCenterListAdapter();
}

void CenterPageController::InitGameCenterListAdapter() {
    gameCenterListAdapter->InitAdapter([this] { GetComponentByViewsTrans(); }, [] {});
}

void CenterPageController::CreateGameCenterListAdapter() {
    std::vector<CenterPageListItemModel> models;
    for (const char* type : {CenterPageListItemModel::kTitle, CenterPageListItemModel::kCenter}) {
        // The grid row's height is provisional here: onDataRetrieved replaces it with the fitted
        // one.
        models.push_back({type, GetHeightByType(type)});
    }
    gameCenterListAdapter->onDataRetrieved(std::move(models), centerRootHeight);
}

float CenterPageController::GetHeightByType(const std::string& type) const {
    const VEL::Lists::CenterPageListAdapter* list = gameCenterListAdapter.get();
    if (!list) {
        return 0.0f;
    }
    if (type == CenterPageListItemModel::kTitle) {
        return list->parameters.titleObj.size().y;
    }
    if (type == CenterPageListItemModel::kCenter) {
        return list->parameters.centerObj.size().y;
    }
    return 0.0f;
}

void CenterPageController::GetComponentByViewsTrans() {
    if (!ViewsTrans) {
        return;
    }
    UITitlePanel::InitTitleUnder(*ViewsTrans);
}
