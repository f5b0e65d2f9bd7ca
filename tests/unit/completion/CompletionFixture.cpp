/*
 * Builds the surroundings for tests of the completion panel and records what the panel asks of
 * them. RecordingSdk stands behind the registered platform methods and RecordingParts takes the
 * menu's place; both store calls in a form a test can compare. SetUp points the process-wide
 * services at the fixture's own directory and a fixed clock, BuildScene loads the scene and puts
 * the recorder in, and TearDown releases or resets that shared state.
 */
#include "unit/completion/CompletionFixture.h"

#include "ads/AdsContract.h"
#include "data/InterfaceLanguage.h"
#include "data/LocalClock.h"
#include "data/XMLRoot.h"
#include "data/levelXML.h"
#include "picture/ColoringPiece.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Permission.h"
#include "platform/device/Screen.h"
#include "platform/files/Paths.h"
#include "platform/files/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/CompletionPanelBuilder.h"
#include "scenes/PictureSceneBuilder.h"
#include "startup/GameState.h"

// The handlers only store their arguments. They never send the callback they are given, so a test
// that needs an answer has to deliver it itself.
RecordingSdk::RecordingSdk() {
    using namespace AdsContract;
    MethodRegistry::Register<SaveMediaFn>(
        kAdsManagerClass, kSaveMedia,
        [this](const std::string& object, const std::string& callback, const std::string& path, int type) {
            // The type is stored as text, because a recorded call holds strings only.
            calls.push_back({kSaveMedia, object, callback, path, std::to_string(type)});
        });
    // Both gallery methods share one signature. The name is captured by value, since the loop
    // variable is gone when the handler runs.
    for (const std::string& method : {kSaveToGallery, kShareGallery}) {
        MethodRegistry::Register<GalleryFn>(kAdsManagerClass, method,
                                            [this, method](const std::string& object,
                                                           const std::string& callback,
                                                           const std::string& path, const std::string& file) {
                                                calls.push_back({method, object, callback, path, file});
                                            });
    }
    MethodRegistry::Register<ShareNativeFn>(
        kCommonUtilsClass, kShareNative,
        [this](const std::string& object, const std::string& callback, const std::string& path,
               const std::string& title) {
            calls.push_back({kShareNative, object, callback, path, title});
        });
    // Toasts go to a list of their own and do not disturb the sequence in `calls`.
    MethodRegistry::Register<ShowToastFn>(kCommonUtilsClass, kShowToast,
                                          [this](const std::string& text) { toasts.push_back(text); });
}

RecordingSdk::~RecordingSdk() {
    MethodRegistry::Unregister(AdsContract::kCommonUtilsClass);
}

// Any dialog other than `mypic` counts as the main one.
std::string RecordingParts::DialogOf(panelType dialog) {
    return dialog == panelType::mypic ? "MyCountineUI" : "MainCountineUI";
}

// Writes the call as text and leaves out the svg. With `mypic`, "rose-1", 4 and "flower" it stores
// "MyCountineUI.InitMyCountineUI(rose-1,4,flower)".
void RecordingParts::InitCountineUI(panelType dialog, const std::string& levelName,
                                    const std::string& /*svg*/, int id, const std::string& picType) {
    std::string init = dialog == panelType::mypic ? "InitMyCountineUI" : "InitCountineUI";
    calls.push_back(DialogOf(dialog) + "." + init + "(" + levelName + "," + std::to_string(id) + "," +
                    picType + ")");
}

void RecordingParts::OnClickContinue(panelType dialog) {
    calls.push_back(DialogOf(dialog) + ".OnClickContinue()");
}

void RecordingParts::OnClickDuplicate(panelType dialog) {
    calls.push_back(DialogOf(dialog) + ".OnClickDuplicate()");
}

// Takes no dialog, so the entry always carries the `mypic` dialog's name.
void RecordingParts::OnClickDelete() {
    calls.push_back("MyCountineUI.OnClickDelete()");
}

// Only the presence of the svg is kept, which keeps expected entries short:
// "UIMain.EnterGame(rose-1,no svg,true)".
void RecordingParts::EnterGame(const std::string& levelName, const std::string& svg, bool isRestart) {
    calls.push_back("UIMain.EnterGame(" + levelName + "," + (svg.empty() ? "no svg" : "svg") + "," +
                    (isRestart ? "true" : "false") + ")");
}

void RecordingParts::RewardPopupUIState(bool state) {
    calls.push_back(std::string("UIMain.RewardPopupUIState(") + (state ? "true" : "false") + ")");
}

void RecordingParts::InitRewardPopupUI(const std::string& levelName, const std::string& /*svg*/, int id) {
    calls.push_back("RewardPopupUI.InitRewardPopupUI(" + levelName + "," + std::to_string(id) + ")");
}

void CompletionFixture::SetUp() {
    EngineFixture::SetUp();
    UseReferenceScreenWithInput();
    Permission::Reset();
    Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
    Paths::SetPersistentDataPath(dir.str() + "/data");
    // A failed open ends SetUp here, and the game state, language and clock below are then left as
    // they were.
    ASSERT_TRUE(PlayerPrefs::Open(dir.str() + "/prefs.db"));
    GameState::Reset();
    InterfaceLanguage::SetSystemLanguage("English");
    // A fixed time keeps anything derived from the clock the same on each run.
    LocalClock::SetSource([] { return LocalClock::Make(2024, 6, 15, 15, 4, 5); });
}

void CompletionFixture::TearDown() {
    // Only a test that started rendering has something to shut down, and this comes before the
    // engine is torn down.
    if (rendering) {
        RenderSystem::Instance().Shutdown();
    }
    // The engine goes first, while the preferences and paths are still in place; these are closed
    // and emptied afterwards.
    EngineFixture::TearDown();
    Input::Reset();
    Permission::Reset();
    PlayerPrefs::Close();
    LocalClock::SetSource({});
    Paths::SetPersistentDataPath("");
    Paths::SetAssetsPath("");
    // The event is static, so handlers left by one test would still be called in the next.
    UIMain::SuccessSaveDataEvent.Clear();
}

void CompletionFixture::StartRendering(int width, int height) {
    ASSERT_TRUE(RenderSystem::Instance().InitHeadless(width, height));
    RenderSystem::Instance().AttachToEngine();
    // Set last: if the headless start fails, the assertion returns before this line and TearDown
    // does not shut down a renderer that never ran.
    rendering = true;
}

// Loads the scene and, when a picture is named, starts it under the given record and paints it
// completely. The assertion inside ends only this function, so after a failure the calling test
// still runs on.
void CompletionFixture::BuildScene(const std::string& picture, const std::string& record) {
    SceneManager::RegisterScene("Completion", [](Scene&) {
        // The picture scene must be built first, because the menu instance and the SvgPivot object
        // used below are looked up from it.
        PictureSceneBuilder::Build({});
        UIMain* menu = UIMain::Instance();
        CompletionPanelBuilder::BuildCaptureCamera(GameObject::Find("SvgPivot")->transform());
        CompletionPanelBuilder::Build({menu->gamingUI.get(), menu->menuUI.get()});
    });
    SceneManager::LoadScene("Completion");
    Step(2);
    coloring = GamingUI::Instance();
    panel = EndAndCountineCanvas::Instance();
    capture = CaptureCamera::Instance();
    ASSERT_TRUE(coloring && panel && capture);
    // From here the panel's calls to the menu land in `parts`. This happens before a picture is
    // started, so nothing from it reaches the real menu through the panel.
    panel->menu = &parts;
    // Without a picture the scene is ready and the three pointers are set, but no piece exists.
    if (picture.empty()) {
        return;
    }
    coloring->StartColor(record, SvgOf(picture));
    // Giving each piece its default colour brings the picture to its finished state.
    for (const Ref<ColoringPiece>& piece : coloring->coloringPieceArr) {
        piece->SetColor(piece->defaultColor, true);
    }
    Step(3);
}

// Reuses an existing catalogue and empties it first, so entries from an earlier call do not
// remain. Ids and keys both count from 0 in the order given.
void CompletionFixture::SetCatalogue(const std::vector<Entry>& entries) {
    XMLRoot* root = XMLRoot::inst();
    if (!root) {
        root = GameObject::Create("XMLRoot")->AddComponent<XMLRoot>();
    }
    root->levelXMLDict.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto entry = std::make_shared<levelXML>();
        entry->id = static_cast<int>(i);
        entry->name = entries[i].name;
        entry->svgInfoName = entries[i].svgInfoName;
        entry->type = entries[i].type;
        entry->picType = entries[i].type;
        root->levelXMLDict[static_cast<int>(i)] = entry;
    }
}

std::string CompletionFixture::SvgOf(const std::string& picture) {
    // A picture that cannot be loaded gives an empty string, not a failure, so a misspelt name
    // shows up only later.
    return Resources::LoadText("svginfos/" + picture).value_or("");
}

// Keeps the order of the calls and passes over those without an event name.
std::vector<std::string> CompletionFixture::EventNames() const {
    std::vector<std::string> names;
    for (const RecordingAnalytics::Call& call : analytics.calls) {
        if (!call.eventName.empty()) {
            names.push_back(call.eventName);
        }
    }
    return names;
}

// Needs full opacity as well as input blocking, so a panel that is still fading does not count as
// shown.
bool CompletionFixture::PanelShown() const {
    return panel->shareCanvas->alpha() == 1.0f && panel->shareCanvas->blocksRaycasts();
}
