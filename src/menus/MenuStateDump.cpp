/*
 * Builds a JSON snapshot by reading the live menu components, without changing their visibility or
 * data. Dump starts from UIMain, and the helpers derive screen, page, panel and catalogue values
 * from it and from the other components' current instances. Visibility is judged in two ways:
 * canvas groups by their alpha, plain objects by being active in the hierarchy. The ordered JSON
 * type keeps keys in the order they are written, which keeps the output stable for comparison.
 */
#include "menus/MenuStateDump.h"

#include "data/levelXML.h"
#include "effects/ConfirmPopupUI.h"
#include "menus/CenterPageController.h"
#include "menus/MenuCatalogue.h"
#include "menus/MyListScrollView.h"
#include "menus/MyPanelUI.h"
#include "menus/SvgItem.h"
#include "menus/UIMain.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

#include <utility>

namespace {

// Any alpha above zero counts, so a group that is halfway through a fade is already reported as
// shown.
bool Shown(const Ref<CanvasGroup>& group) {
    return group && group->alpha() > 0.0f;
}

// Uses the hierarchy state, so a panel switched on under an inactive parent isn't reported as
// open.
bool Open(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

std::string ScreenName(const UIMain& menu) {
    // Tested first, so "menu" wins if both groups have some alpha, as they could during a
    // cross-fade.
    if (Shown(menu.menuUI)) {
        return "menu";
    }
    return Shown(menu.gamingUI) ? "coloring" : "none";
}

// A page is shown when the nearest canvas group above its controller is.
bool PageShown(const Component* controller) {
    // A missing controller gives a null page and so counts as not shown.
    const CanvasGroup* page =
        controller ? controller->gameObject()->GetComponentInParent<CanvasGroup>() : nullptr;
    return page && page->alpha() > 0.0f;
}

std::string PageName() {
    if (PageShown(CenterPageController::Instance())) {
        return "home";
    }
    return PageShown(MyPanelUI::Instance()) ? "myworks" : "none";
}

nlohmann::ordered_json OpenPanels(const UIMain& menu) {
    // Holds pointers to the menu's references, so the table copies none of them; it must not
    // outlive menu.
    const std::pair<const char*, const Ref<GameObject>*> panels[] = {
        {"loading", &menu.loading_go},
        {"rewardPopup", &menu.rewardPopup_go},
        {"noAdPopup", &menu.noAdPopup_go},
        {"rewardBoardPopup", &menu.rewardBoardPopup_go},
        {"noAdBoardPopup", &menu.NoAdBoardPopup_go},
        {"contact", &menu.contactPanel_go},
        {"guide1", &menu.guide1_go},
    };
    nlohmann::ordered_json open = nlohmann::ordered_json::array();
    for (const auto& [name, panel] : panels) {
        if (Open(*panel)) {
            open.push_back(name);
        }
    }
    // These two are popup components that report their own state through IsOpen, so they can't go
    // in the table above.
    for (const auto& [name, popup] :
         {std::pair{"deletePopup", &menu.deletePopup}, std::pair{"quitPopup", &menu.quitPopup}}) {
        if (*popup && (*popup)->IsOpen()) {
            open.push_back(name);
        }
    }
    auto* settings = menu.settingPanel_go ? menu.settingPanel_go->GetComponent<CanvasGroup>() : nullptr;
    if (settings && settings->alpha() > 0.0f) {
        open.push_back("settings");
    }
    return open;
}

nlohmann::ordered_json Catalogue() {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (int key = 0; key < MenuCatalogue::Count(); ++key) {
        std::shared_ptr<levelXML> entry = MenuCatalogue::EntryAt(key);
        // Empty catalogue slots are skipped, so an entry's position in the array can differ from
        // its key.
        if (!entry) {
            continue;
        }
        // Both the lockType field and the reward badge use this effective value, so the two can't
        // disagree.
        int lockType = SvgItem::EffectiveLockType(*entry);
        entries.push_back(
            {{"id", entry->id},
             {"name", entry->name},
             {"template", entry->svgInfoName},
             {"lockType", lockType},
             {"badges",
              {{"new", SvgItem::ShowsNewBadge(entry->id)}, {"reward", SvgItem::IsRewardLock(lockType)}}}});
    }
    return entries;
}

} // namespace

nlohmann::ordered_json MenuStateDump::Dump() {
    UIMain* menu = UIMain::Instance();
    if (!menu) {
        return nlohmann::ordered_json::object();
    }
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    if (MyListScrollView* my = MyListScrollView::Instance()) {
        for (const auto& model : my->MineitemModels) {
            records.push_back(model.localname);
        }
    }
    return {{"screen", ScreenName(*menu)}, {"page", PageName()}, {"open", OpenPanels(*menu)},
            {"catalogue", Catalogue()},    {"myWorks", records}, {"emptyGallery", Open(menu->myNone_go)}};
}
