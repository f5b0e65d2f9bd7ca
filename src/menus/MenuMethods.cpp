/*
 * Publishes menu methods in MethodRegistry under a class name and a method name, so that callers
 * need neither the menu's headers nor its objects. Registration stores a closure that finds the
 * instance when it is called, not when it is registered. Names shared with the colouring screen
 * and the completion panel come from their contract headers, while those for the loaders are
 * spelled out here.
 */
#include "menus/MenuMethods.h"

#include "coloring/ColoringContract.h"
#include "completion/CompletionContract.h"
#include "data/LoadRoot.h"
#include "menus/BoardRewardPopupUI.h"
#include "menus/MainCountineUI.h"
#include "menus/MainListScrollView.h"
#include "menus/MyCountineUI.h"
#include "menus/MyListScrollView.h"
#include "menus/RewardPopupUI.h"
#include "menus/SvgItem.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"

#include <functional>
#include <string>

namespace {

// A method of T's current instance, registered under className.method.
template <class T, class... Args>
void Forward(const std::string& className, const std::string& method, void (T::*member)(Args...)) {
    // The registered signature is deduced from the member pointer. InitMyCountineUI, for example,
    // registers as void(const std::string&, const std::string&, int, const std::string&), so
    // changing a member's parameters changes the registered type too.
    MethodRegistry::Register<void(Args...)>(
        className, method, std::function<void(Args...)>([=](Args... args) {
            // The closure holds copies of the names and the member pointer but no instance, so it
            // outlives the scene's objects and finds their replacements.
            if (T* instance = T::Instance()) {
                (instance->*member)(args...);
            } else {
                Debug::LogWarning("menu: " + className + "." + method + " called while the scene has none");
            }
        }));
}

void RegisterForTheLoaders() {
    Forward("UIMain", "Init", &UIMain::Init);
    Forward("MainListScrollView", "InitGridData", &MainListScrollView::InitGridData);
    Forward("MyListScrollView", "InitMyData", &MyListScrollView::InitMyData);
    MethodRegistry::Register<LoadRoot::SetRawImageFn>(
        "SvgItem", "SetRawImage",
        [](Component& target, const std::string& fileName, const std::string& localName) {
            // This entry gets its target from the caller instead of from Instance(), as there are
            // many cells. A component of another type is ignored without a warning.
            if (auto* item = dynamic_cast<SvgItem*>(&target)) {
                item->SetRawImage(fileName, localName);
            }
        });
}

void RegisterForTheColouringScreen() {
    using namespace ColoringContract;
    Forward(kBoardRewardPopupUI, kInitBoardRewardPopupUI, &BoardRewardPopupUI::InitBoardRewardPopupUI);
}

void RegisterForTheCompletionPanel() {
    using namespace CompletionContract;
    Forward(kUIMain, kEnterGame, &UIMain::EnterGame);
    Forward(kUIMain, kRewardPopupUIState, &UIMain::RewardPopupUIState);
    Forward(kRewardPopupUI, kInitRewardPopupUI, &RewardPopupUI::InitRewardPopupUI);
    Forward(kMainCountineUI, kInitCountineUI, &MainCountineUI::InitCountineUI);
    Forward(kMainCountineUI, kOnClickContinue, &MainCountineUI::OnClickContinue);
    Forward(kMainCountineUI, kOnClickDuplicate, &MainCountineUI::OnClickDuplicate);
    Forward(kMyCountineUI, kInitMyCountineUI, &MyCountineUI::InitMyCountineUI);
    Forward(kMyCountineUI, kOnClickContinue, &MyCountineUI::OnClickContinue);
    Forward(kMyCountineUI, kOnClickDuplicate, &MyCountineUI::OnClickDuplicate);
    Forward(kMyCountineUI, kOnClickDelete, &MyCountineUI::OnClickDelete);
}

} // namespace

void MenuMethods::Register() {
    RegisterForTheLoaders();
    RegisterForTheColouringScreen();
    RegisterForTheCompletionPanel();
}
