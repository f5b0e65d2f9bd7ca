/*
 * Drives the completion panel through its life in the assembled scene: capturing the progress
 * image, opening in one of three modes, saving and sharing, choosing the next picture and leaving.
 * Tests open the panel either by finishing a painted picture or by calling InitBaseInfo directly,
 * press its buttons through the OnClick methods, and then read the panel, the stored preferences,
 * the files in the data folder and the calls kept by the recorders. Work that spans frames needs a
 * Step before its result is checked. The recorders collect from the moment the scene opens, so
 * tests clear them when only the next action matters.
 */
#include "data/InterfaceLanguage.h"
#include "unit/completion/CompletionFixture.h"

#include "data/StoredKeys.h"
#include "effects/ConfirmPopupUI.h"
#include "picture/ColoringPiece.h"
#include "platform/core/Debug.h"
#include "platform/core/NativeMessages.h"
#include "platform/device/Permission.h"
#include "platform/device/Screen.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CompletionPanelBuilder.h"
#include "startup/GameState.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>

namespace fs = std::filesystem;

namespace {

// A record name is the picture's template name, a hyphen and a run of digits. Several tests rely
// on the part before the hyphen to match the record with a catalogue entry.
const std::string kRecord = "animal_cat-202406151504050000";

std::string Data(const std::string& file) {
    return Paths::persistentDataPath() + "/" + file;
}

// Gives null both for a missing file and for bytes that do not decode, so one ASSERT_TRUE on the
// result covers both. The 1x1 size is only a start; loading takes the size from the image.
std::unique_ptr<Texture2D> LoadPng(const std::string& path) {
    std::optional<std::string> bytes = FileUtil::ReadAllText(path);
    auto image = std::make_unique<Texture2D>(1, 1);
    if (!bytes || !image->LoadImage(*bytes)) {
        return nullptr;
    }
    return image;
}

// The PNG colour type in the header: 2 is RGB, 6 is RGBA.
int PngColorType(const std::string& path) {
    // The 8-byte signature, 8 bytes of chunk length and type, 8 bytes of width and height and the
    // bit depth come first, which puts the colour type at offset 25. A missing or shorter file
    // gives -1, which matches no real type.
    std::string bytes = FileUtil::ReadAllText(path).value_or("");
    return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
}

// The cast is unchecked, so the component must sit on an object with a RectTransform.
float AnchoredY(const Component* c) {
    return static_cast<RectTransform*>(c->transform())->anchoredPosition().y;
}

} // namespace

class CompletionScreenTest : public CompletionFixture {
  protected:
    // Paints and finishes the picture the way the finish button does.
    void FinishPicture() {
        // Rendering has to start before the picture is finished, because finishing captures the
        // progress image from the renderer.
        StartRendering();
        BuildScene("animal_cat", kRecord);
        coloring->OnFinishedButton();
        Step(2);
    }

    // Returns copies in call order, so the result stays valid when the recorder goes on recording.
    std::vector<RecordingSdk::Call> CallsOf(const std::string& method) const {
        std::vector<RecordingSdk::Call> found;
        for (const RecordingSdk::Call& call : sdk.calls) {
            if (call.method == method) {
                found.push_back(call);
            }
        }
        return found;
    }
};

// ---------------------------------------------------------------- progress image

TEST_F(CompletionScreenTest, FinishingWritesTheProgressImageAndOpensOnIt) {
    FinishPicture();

    // Read back from disk rather than from the texture in memory, so this covers the encoding and
    // the file name as well.
    std::unique_ptr<Texture2D> saved = LoadPng(Data(kRecord + "_save.png"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), CompletionPanelBuilder::kProgressImageSize);
    EXPECT_EQ(saved->height(), CompletionPanelBuilder::kProgressImageSize);
    EXPECT_EQ(PngColorType(Data(kRecord + "_save.png")), 6);
    // A pixel counts as painted when at least one channel is below 200, which leaves out white and
    // very light ones. More than a tenth of the image, 262144 / 10 = 26214 pixels, must count.
    int painted = 0;
    for (const Color32& pixel : saved->GetPixels32()) {
        painted += (pixel.r < 200 || pixel.g < 200 || pixel.b < 200) ? 1 : 0;
    }
    EXPECT_GT(painted, 512 * 512 / 10) << "the progress image shows the painted picture";
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::DateTime(kRecord)), "6/15/2024 3:04:05 PM");

    EXPECT_EQ(panel->openPanelType, panelType::share);
    EXPECT_TRUE(PanelShown());
    // The panel shows the very texture the capture made, not a copy loaded from the file.
    EXPECT_EQ(panel->rawImage->texture(), capture->txtureSmall);
    EXPECT_TRUE(panel->finishImage->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(panel->finishImage->sprite(), panel->finish_EN);
    EXPECT_TRUE(panel->nextText_go->activeSelf());
    EXPECT_FALSE(panel->countinText_go->activeSelf());
    EXPECT_FALSE(coloring->playing);
    // The two canvases swap: the colouring screen is transparent and the menu opaque behind the
    // panel.
    EXPECT_EQ(panel->gamingCanvas->alpha(), 0.0f);
    EXPECT_EQ(panel->menuUICanvas->alpha(), 1.0f);
    // The path is chosen when the panel opens; the image itself is written there by the first save
    // or share.
    EXPECT_EQ(panel->capturedName, Data(kRecord + "_CaptureImg.png"));
    std::vector<std::string> events = EventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "complete"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "enter_share"), events.end());
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::FisterOpenEnd, -1), 999) << "group A gets no completion hints";
}

// The selected colour's stripes mark pieces while colouring; the record's image shows the
// picture as painted, and the stripes are back once it is taken.
TEST_F(CompletionScreenTest, TheProgressImageLeavesOutTheSelectedColoursHighlight) {
    StartRendering();
    BuildScene("animal_cat", kRecord);
    // The first piece's colour is used, so at least one piece is sure to match and the highlight
    // check below cannot pass on an empty list.
    const Color target = coloring->coloringPieceArr.front()->defaultColor.color;
    std::vector<ColoringPiece*> unpainted;
    for (const Ref<ColoringPiece>& piece : coloring->coloringPieceArr) {
        if (piece->defaultColor.color.ApproximatelyEquals(target)) {
            // The picture opens fully painted, so the pieces of this colour are set back to the
            // unpainted colour; the highlight is then expected on exactly these.
            piece->SetColor(coloring->defaultColor, false);
            unpainted.push_back(piece.get());
        }
    }
    auto highlighted = [&] {
        return std::all_of(unpainted.begin(), unpainted.end(), [&](ColoringPiece* piece) {
            return piece->GetComponent<MeshRenderer>()->sharedMaterial() == coloring->highLightMat;
        });
    };
    // The reference image, taken before a colour is selected and so without stripes.
    coloring->SaveProg();
    const std::vector<Color32> plain = capture->txtureSmall->GetPixels32();

    // Selecting the colour puts the highlight material on its unpainted pieces.
    coloring->OnToggleChange(target, PaletteSlot{0, 0}, true);
    ASSERT_TRUE(highlighted());
    // Calling the camera directly skips what SaveProg does about the highlight. The capture must
    // differ here, or the equality after the next SaveProg would prove nothing.
    capture->saveProgImage(kRecord);
    ASSERT_NE(capture->txtureSmall->GetPixels32(), plain)
        << "the stripes show in a capture taken as they are";

    // SaveProg must take the stripes off for the capture and put them back afterwards: the pixels
    // equal the reference, yet the pieces still carry the highlight material.
    coloring->SaveProg();
    EXPECT_EQ(capture->txtureSmall->GetPixels32(), plain);
    EXPECT_TRUE(highlighted());
}

// With "../" in front, the file would land beside the data folder. The refusal has to come before
// every side effect: no file outside, no stored date for the name and no new texture.
TEST_F(CompletionScreenTest, ProgressCaptureRefusesARecordNameThatLeavesTheDataFolder) {
    StartRendering();
    BuildScene();
    ScopedLogCapture log;
    capture->saveProgImage("../escaped");
    EXPECT_TRUE(log.Contains(LogType::Error, "进度图片写入本地数据目录失败"));
    EXPECT_FALSE(fs::exists(fs::path(Paths::persistentDataPath()).parent_path() / "escaped_save.png"));
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::DateTime("../escaped")));
    EXPECT_FALSE(capture->txtureSmall);
}

// BuildScene runs without StartRendering, so there is nothing to capture from. The failure is
// logged with the target's file address and leaves no file behind.
TEST_F(CompletionScreenTest, ProgressCaptureWithoutARendererLogsAndKeepsThePreviousImage) {
    BuildScene();
    ScopedLogCapture log;
    capture->saveProgImage("animal_cat-1");
    EXPECT_TRUE(log.Contains(LogType::Error, "进度图片写入本地数据目录失败: file://"));
    EXPECT_FALSE(FileUtil::Exists(Data("animal_cat-1_save.png")));
}

TEST(CaptureCameraDateTime, IsTheCulturesGeneralForm) {
    struct Case {
        LocalClock::TimePoint time;
        bool chinese;
        const char* text;
    };
    // The cases cover the edges of the 12-hour clock, where hour 0 shows as 12 AM and hour 12 as
    // 12 PM, and the Chinese form, which has 24 hours and no marker. Month, day and hour have no
    // leading zero, minutes and seconds do. The trailing 999999 must not round 9 seconds up to 10.
    const Case cases[] = {
        {LocalClock::Make(2024, 6, 15, 15, 4, 5), false, "6/15/2024 3:04:05 PM"},
        {LocalClock::Make(2024, 12, 1, 0, 30, 0), false, "12/1/2024 12:30:00 AM"},
        {LocalClock::Make(2024, 12, 1, 12, 0, 9), false, "12/1/2024 12:00:09 PM"},
        {LocalClock::Make(2024, 6, 15, 15, 4, 5), true, "2024/6/15 15:04:05"},
        {LocalClock::Make(2025, 1, 2, 7, 8, 9, 999999), true, "2025/1/2 7:08:09"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptureCamera::GeneralDateTime(c.time, c.chinese), c.text);
    }
}

// ---------------------------------------------------------------- save and share

TEST_F(CompletionScreenTest, SaveWritesThePlainCaptureThenARandomlyPrefixedOneThatShareReuses) {
    FinishPicture();
    ScopedLogCapture log;
    // The click only starts the capture; the file and the SDK call are there after a few frames.
    panel->OnClickSave();
    Step(3);
    std::string plain = Data(kRecord + "_CaptureImg.png");
    std::unique_ptr<Texture2D> first = LoadPng(plain);
    ASSERT_TRUE(first);
    // 480 wide at the screen's 9:16 shape gives 480 * 960 / 540 = 853.3, and the capture is 854
    // high.
    EXPECT_EQ(first->width(), 480);
    EXPECT_EQ(first->height(), 854);
    // Unlike the progress image, the capture for the album is stored without an alpha channel.
    EXPECT_EQ(PngColorType(plain), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "android11_03  : " + Paths::persistentDataPath()));
    ASSERT_EQ(sdk.calls.size(), 1u);
    // The object and callback names tell the SDK where to send its answer, so they must match the
    // panel's object in the scene and the method that handles it.
    EXPECT_EQ(sdk.calls[0],
              (RecordingSdk::Call{"SaveMedia", "EndAndCountineCanvas", "GetGameFuncName", plain, "0"}));

    // The plain name is taken by now, so the second save picks a new one, for example 57_ followed
    // by the plain file name.
    panel->OnClickSave();
    Step(3);
    std::smatch match;
    std::string second = fs::path(panel->capturedName).filename().string();
    // The whole name must match, so nothing may stand before the number or after the extension.
    // The first group is the random prefix.
    ASSERT_TRUE(std::regex_match(second, match, std::regex("(\\d{1,3})_" + kRecord + "_CaptureImg\\.png")))
        << second;
    EXPECT_LE(std::stoi(match[1]), 999);
    EXPECT_TRUE(log.Contains(LogType::Error, "android11_02  : " + panel->capturedName));
    EXPECT_TRUE(LoadPng(panel->capturedName));
    ASSERT_EQ(sdk.calls.size(), 2u);
    EXPECT_EQ(sdk.calls[1].path, panel->capturedName);

    // Sharing after a save sends the file saved last: the path is still the prefixed name from the
    // second save.
    panel->OnClickShareImage();
    Step(3);
    ASSERT_EQ(sdk.calls.size(), 3u);
    EXPECT_EQ(sdk.calls[2], (RecordingSdk::Call{"ShareNative", "EndAndCountineCanvas", "GetGameFuncShareName",
                                                panel->capturedName, "Vessa"}));
    EXPECT_TRUE(Permission::requests().empty()) << "granted permissions are not asked for again";
    std::vector<std::string> events = EventNames();
    EXPECT_EQ(std::count(events.begin(), events.end(), "save_click"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "share_click"), 1);
    // Each save adds 1 to a user counter, so the amount sent is the increment and not the running
    // total.
    EXPECT_NE(std::find(analytics.calls.begin(), analytics.calls.end(),
                        RecordingAnalytics::Call{"SetThinkUserAdd", "", "{\"save_count\":1}"}),
              analytics.calls.end());
}

// With no saved capture to reuse, sharing writes one under the plain name and passes that path on.
// It must not go through SaveMedia, or the picture would also end up in the album.
TEST_F(CompletionScreenTest, ShareBeforeAnySaveWritesThePlainCaptureAndSharesIt) {
    FinishPicture();
    panel->OnClickShareImage();
    Step(3);
    std::string plain = Data(kRecord + "_CaptureImg.png");
    EXPECT_TRUE(LoadPng(plain));
    ASSERT_EQ(sdk.calls.size(), 1u);
    EXPECT_EQ(sdk.calls[0].method, "ShareNative");
    EXPECT_EQ(sdk.calls[0].path, plain);
    EXPECT_TRUE(CallsOf("SaveMedia").empty());
}

// In the dialog both buttons work on the record's progress image and take no new capture, so the
// scene needs no renderer here.
TEST_F(CompletionScreenTest, TheContinueDialogsSaveAndShareTheStoredProgressImage) {
    BuildScene();
    // Withdrawing one permission is enough to make the panel ask for both. Each appears once in
    // the list, although two buttons are pressed.
    Permission::SetGranted(EndAndCountineCanvas::kStoragePermissions[0], false);
    panel->InitBaseInfo(kRecord, "", 4, "reward", panelType::mypic);
    panel->OnClickSave();
    panel->OnClickShareImage();
    Step(3);
    std::string progress = Data(kRecord + "_save.png");
    EXPECT_EQ(sdk.calls,
              (std::vector<RecordingSdk::Call>{
                  {"SaveToGallery", "EndAndCountineCanvas", "GetGameFuncName", progress, kRecord},
                  {"ShareGallery", "EndAndCountineCanvas", "GetGameFuncShareName", progress, "Vessa"},
              }));
    // A capture file here would mean that the dialog had taken the completion screen's route.
    EXPECT_FALSE(FileUtil::Exists(Data(kRecord + "_CaptureImg.png")));
    EXPECT_EQ(Permission::requests(),
              (std::vector<std::string>{"android.permission.READ_EXTERNAL_STORAGE",
                                        "android.permission.WRITE_EXTERNAL_STORAGE"}));
}

TEST(SaveNotice, FollowsTheAnswerAndTheSystemLanguage) {
    struct Case {
        const char* toast;
        const char* language;
        const char* notice;
    };
    // Only "0" and "2" have a notice; other answers, the empty one included, give empty text.
    // English gets English wording, while French gets the Chinese one just as ChineseSimplified
    // does.
    const Case cases[] = {
        {"0", "English", "Saved!"},  {"2", "English", "Fail to save!"},      {"0", "French", "保存成功"},
        {"2", "French", "保存失败"}, {"0", "ChineseSimplified", "保存成功"}, {"1", "English", ""},
        {"", "English", ""},         {"saved", "ChineseTraditional", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EndAndCountineCanvas::SaveNotice(c.toast, c.language), c.notice)
            << c.toast << " " << c.language;
    }
}

// The SDK's answer arrives as a message to the panel's object and shows as a toast.
TEST_F(CompletionScreenTest, TheSaveAnswerShowsAToastInTheSystemLanguage) {
    BuildScene();
    // The language is changed between the messages, so the notice has to follow the language in
    // force when the answer arrives, not the one the panel opened with.
    InterfaceLanguage::SetSystemLanguage("French");
    SendMessage("EndAndCountineCanvas", EndAndCountineCanvas::kSaveCallback, "0");
    Step();
    InterfaceLanguage::SetSystemLanguage("English");
    SendMessage("EndAndCountineCanvas", EndAndCountineCanvas::kSaveCallback, "2");
    // Neither an unknown save answer nor a share answer may add a toast, which leaves exactly one
    // from each of the first two messages.
    SendMessage("EndAndCountineCanvas", EndAndCountineCanvas::kSaveCallback, "5");
    SendMessage("EndAndCountineCanvas", EndAndCountineCanvas::kShareCallback, "0");
    Step();
    EXPECT_EQ(sdk.toasts, (std::vector<std::string>{"保存成功", "Fail to save!"}));
}

// ---------------------------------------------------------------- modes and layout

struct ModeCase {
    panelType mode;
    bool deleteShown;
    bool restartShown;
    // Padding used on both the left and the right of the button row; the mode with the most
    // buttons has the smallest.
    float margin;
    // The position expected after opening. It is set to "home" beforehand, so only My works, which
    // expects "myPic", shows a change.
    const char* position;
    // The call a menu part should receive when the panel opens; empty when none is expected.
    const char* initCall;
    // The call the main button should cause; empty for the completion screen, which looks for a
    // next picture instead.
    const char* continueCall;
};

// The parameter interface comes in beside the fixture, so each mode runs in a scene of its own.
class CompletionModeTest : public CompletionFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CompletionModeTest, ShowsTheButtonsLabelsAndLayoutOfItsMode) {
    const ModeCase& c = GetParam();
    BuildScene();
    GameState::currentPicPostion = "home";
    panel->InitBaseInfo(kRecord, "<svg/>", 7, "free", c.mode);
    Step();

    // Home and My works are both continue dialogs and share their labels; they differ in the
    // delete button, the margin and the part that answers.
    bool dialog = c.mode != panelType::share;
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(panel->delectBtn->gameObject()->activeSelf(), c.deleteShown);
    EXPECT_EQ(panel->reStartBtn->gameObject()->activeSelf(), c.restartShown);
    // The layout group is fetched from the row's object, since the padding belongs to that
    // component.
    auto* row = panel->btnsLayoutGroup->gameObject()->GetComponent<HorizontalLayoutGroup>();
    EXPECT_EQ(row->padding(), (RectOffset{c.margin, c.margin, 0, 0}));
    EXPECT_EQ(panel->countinText_go->activeSelf(), dialog);
    EXPECT_EQ(panel->nextText_go->activeSelf(), !dialog);
    EXPECT_EQ(panel->finishImage->transform()->parent()->gameObject()->activeSelf(), !dialog);
    EXPECT_EQ(GameState::currentPicPostion, c.position);
    // A 1920-high phone: (960 - 620) / 2 + 620 below the centre, the hint 98 further.
    EXPECT_FLOAT_EQ(AnchoredY(panel->countineBtn.get()), -790.0f);
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(panel->nextAnim->transform())->anchoredPosition().y, -888.0f);
    std::vector<std::string> expected;
    // Tests the first character, so an empty string leaves the expected list empty and a stray
    // call fails the comparison.
    if (*c.initCall) {
        expected.push_back(c.initCall);
    }
    EXPECT_EQ(parts.calls, expected);

    // Drops the call made on opening, so the list holds only what the main button causes.
    parts.calls.clear();
    panel->OnClickCountineBtn();
    EXPECT_FALSE(PanelShown());
    if (dialog) {
        EXPECT_EQ(parts.calls, std::vector<std::string>{c.continueCall});
    } else {
        EXPECT_TRUE(parts.calls.empty()) << "without a catalogue there is no next picture: the panel closes";
        EXPECT_EQ(panel->menuUICanvas->alpha(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CompletionModeTest,
    ::testing::Values(ModeCase{panelType::share, false, false, 350, "home", "", ""},
                      ModeCase{panelType::home, false, true, 300, "home",
                               "MainCountineUI.InitCountineUI(animal_cat-202406151504050000,7,free)",
                               "MainCountineUI.OnClickContinue()"},
                      ModeCase{panelType::mypic, true, true, 200, "myPic",
                               "MyCountineUI.InitMyCountineUI(animal_cat-202406151504050000,7,free)",
                               "MyCountineUI.OnClickContinue()"}),
    [](const auto& info) {
        // The returned text becomes part of the test's name, so it must be unique and limited to
        // letters, digits and underscores. The return after the switch covers a value outside the
        // three modes.
        switch (info.param.mode) {
        case panelType::share:
            return "Share";
        case panelType::mypic:
            return "MyWorks";
        case panelType::home:
            return "Home";
        }
        return "Unknown";
    });

// On the phone, opening the panel moves this button to -790. At 1536 x 2048 the -500 set here must
// survive the opening.
TEST_F(CompletionScreenTest, ATabletKeepsTheMainButtonWhereTheSceneHasIt) {
    Screen::SetSize(1536, 2048);
    BuildScene();
    static_cast<RectTransform*>(panel->countineBtn->transform())->setAnchoredPosition({0, -500});
    panel->InitBaseInfo(kRecord, "", 1, "free", panelType::home);
    EXPECT_FLOAT_EQ(AnchoredY(panel->countineBtn.get()), -500.0f);
}

// Tablets are wider than the reference phone, so the panel is laid out on the full
// reference height: the ribbon, the button row and the main button all stay on screen.
TEST_F(CompletionScreenTest, OnTabletsEveryButtonOfThePanelIsOnScreen) {
    // The width-to-height ratios are 0.75, 0.625, 0.667 and 0.6, each above the reference 1080 /
    // 1920 = 0.5625.
    for (auto [width, height] : {std::pair{1536, 2048}, {1200, 1920}, {1600, 2400}, {1080, 1800}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Starts every size from a fresh engine and data folder. The pair keeps the framework's
        // own calls balanced: its SetUp is undone by the first TearDown, and its final TearDown
        // undoes the last SetUp.
        TearDown();
        SetUp();
        // The size must be set before the scene is built and the panel opened, as the layout
        // depends on it.
        Screen::SetSize(width, height);
        BuildScene();
        panel->InitBaseInfo(kRecord, "", 1, "free", panelType::share);
        Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        auto onScreen = [&](const Component* c) {
            Rect r = static_cast<RectTransform*>(c->transform())->worldRect();
            // Edges count as inside, so a button that touches the border passes.
            return r.xMin() >= screen.xMin() && r.xMax() <= screen.xMax() && r.yMin() >= screen.yMin() &&
                   r.yMax() <= screen.yMax();
        };
        EXPECT_TRUE(onScreen(panel->countineBtn.get())) << "the main button";
        EXPECT_TRUE(onScreen(panel->btnsLayoutGroup.get())) << "the button row";
        EXPECT_TRUE(onScreen(panel->finishImage.get())) << "the finished banner";
    }
}

// Duplicate acts at once and closes the dialog. Delete goes through a question first: cancelling
// changes nothing, and only confirming reaches the menu part, closes the panel and puts the
// default texture back.
TEST_F(CompletionScreenTest, TheDialogButtonsGoToTheirControllersAndClose) {
    BuildScene();
    panel->InitBaseInfo(kRecord, "", 1, "free", panelType::home);
    parts.calls.clear();
    panel->OnClickDuplicate();
    EXPECT_EQ(parts.calls, std::vector<std::string>{"MainCountineUI.OnClickDuplicate()"});
    EXPECT_FALSE(PanelShown());

    panel->InitBaseInfo(kRecord, "", 1, "free", panelType::mypic);
    parts.calls.clear();
    GameObject* question = GameObject::Create("DeletePopup");
    // The popup starts hidden, so finding it open later can only come from the delete button.
    question->SetActive(false);
    panel->deleteConfirm = question->AddComponent<ConfirmPopupUI>();
    panel->OnClickDelete();
    EXPECT_TRUE(panel->deleteConfirm->IsOpen()) << "delete asks first";
    EXPECT_TRUE(parts.calls.empty());
    panel->deleteConfirm->OnClickCancel();
    EXPECT_TRUE(parts.calls.empty()) << "kept";
    EXPECT_TRUE(PanelShown()) << "the dialog stays for another choice";

    // Asking again after a cancel must work, and one confirmation must lead to exactly one delete
    // call.
    panel->OnClickDelete();
    panel->deleteConfirm->OnClickConfirm();
    EXPECT_EQ(parts.calls, std::vector<std::string>{"MyCountineUI.OnClickDelete()"});
    EXPECT_FALSE(panel->deleteConfirm->IsOpen());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(panel->rawImage->texture(), panel->defaultTexture);
}

// The scene as built has no question attached to the panel. Deleting without asking would lose the
// record, so the panel stays open, calls nobody and logs that the record is kept.
TEST_F(CompletionScreenTest, WithoutItsQuestionDeleteKeepsTheRecord) {
    ScopedLogCapture log;
    BuildScene();
    panel->InitBaseInfo(kRecord, "", 1, "free", panelType::mypic);
    parts.calls.clear();
    panel->OnClickDelete();
    EXPECT_TRUE(parts.calls.empty());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(log.Contains(LogType::Error, "is kept"));
}

// ---------------------------------------------------------------- next picture

TEST_F(CompletionScreenTest, NextIsTheFirstUnstartedPictureAfterTheFinishedOne) {
    BuildScene();
    // The search starts after the finished entry at 1, so the untouched owl at 0 is passed over.
    // Entry 2 carries a record name and so counts as started; entry 3 still has its bare template
    // name and is chosen before entry 4.
    SetCatalogue({{"animal_owl", "animal_owl"},
                  {kRecord, "animal_cat"},
                  {"animal_fish-202301010000000000", "animal_fish"},
                  {"animal_turtle", "animal_turtle"},
                  {"flower_tulips", "flower_tulips"}});
    panel->InitBaseInfo(kRecord, "", 0, "free", panelType::share);
    parts.calls.clear();
    panel->OnClickCountineBtn();
    EXPECT_EQ(panel->nextItemIndex, 3);
    EXPECT_EQ(parts.calls, std::vector<std::string>{"UIMain.EnterGame(animal_turtle,svg,false)"});
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::CurrentPicId, -1), 3) << "its completion reports its id";
    // The next picture's SVG must be the turtle's, or the game would open one picture under
    // another's name.
    EXPECT_EQ(panel->nextSvginfo, SvgOf("animal_turtle"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(analytics.calls.back(),
              (RecordingAnalytics::Call{"SetThinkTrackEvent", "next_click", "{\"template_type\":\"free\"}"}));
}

// The id passed in, 9, gives way to the index of the catalogue entry with the same template. A
// differing timestamp does not matter: animal_cat-202406200000000000 still matches the record made
// on another day.
TEST_F(CompletionScreenTest, TheReportedIdIsTheEntryOfTheRecordsTemplate) {
    BuildScene();
    SetCatalogue(
        {{"animal_owl", "animal_owl"}, {"animal_fish", "animal_fish"}, {"animal_cat", "animal_cat"}});
    panel->InitBaseInfo(kRecord, "", 9, "free", panelType::home);
    EXPECT_EQ(panel->id, 2) << "an entry named by the bare template";
    SetCatalogue({{"animal_owl", "animal_owl"}, {"animal_cat-202406200000000000", "animal_cat"}});
    panel->InitBaseInfo(kRecord, "", 9, "free", panelType::mypic);
    EXPECT_EQ(panel->id, 1) << "an entry named by a newer record of the template";
    SetCatalogue({{"animal_owl", "animal_owl"}});
    panel->InitBaseInfo(kRecord, "", 9, "free", panelType::home);
    // What stays is the panel's earlier id, 1, and not the 9 passed in.
    EXPECT_EQ(panel->id, 1) << "no entry of the template: the id stays";

    SetCatalogue({{"animal_owl", "animal_owl"}, {"animal_fish", "animal_fish"}, {kRecord, "animal_cat"}});
    analytics.calls.clear();
    panel->InitBaseInfo(kRecord, "", 9, "free", panelType::share);
    ASSERT_EQ(EventNames().back(), "enter_share");
    // The comma belongs to the search text; without it an id such as 20 would match too.
    EXPECT_NE(analytics.calls.back().json.find("\"id\":2,"), std::string::npos)
        << "the completion screen reports the finished picture: " << analytics.calls.back().json;
}

// The search begins at the entry that carries exactly this record's name. In the second case the
// catalogue names a newer record of the cat, so there is no starting point and the unstarted owl
// after it is not offered.
TEST_F(CompletionScreenTest, WithoutAnUnstartedPictureAfterItNextClosesToTheMenu) {
    struct Case {
        const char* what;
        std::vector<Entry> catalogue;
    };
    const Case cases[] = {
        {"every later picture is started",
         {{kRecord, "animal_cat"}, {"animal_fish-202301010000000000", "animal_fish"}}},
        {"an older record of the template",
         {{"animal_cat-202406200000000000", "animal_cat"}, {"animal_owl", "animal_owl"}}},
        {"the last picture", {{"animal_owl", "animal_owl"}, {kRecord, "animal_cat"}}},
    };
    for (const Case& c : cases) {
        BuildScene();
        SetCatalogue(c.catalogue);
        panel->InitBaseInfo(kRecord, "", 0, "free", panelType::share);
        parts.calls.clear();
        analytics.calls.clear();
        panel->OnClickCountineBtn();
        EXPECT_EQ(panel->nextItemIndex, -1) << c.what;
        EXPECT_TRUE(parts.calls.empty()) << c.what;
        EXPECT_FALSE(PanelShown()) << c.what;
        EXPECT_EQ(panel->menuUICanvas->alpha(), 1.0f) << c.what;
        // The whole list is compared, so a next_click sent without a next picture would fail here.
        EXPECT_EQ(EventNames(), std::vector<std::string>{"share_back_home"}) << c.what;
    }
}

TEST_F(CompletionScreenTest, TheNextPicturesLockIsTheCatalogueTypeUnlessAdsAreOffOrItWasUnlocked) {
    struct Case {
        bool adsOn;
        int type;
        const char* state;
        int expected;
    };
    // Types 1 and 2 stay locked while ads are on, and 0 and -4 give 0. Switching ads off or a
    // stored state that contains "unlocked" also gives 0; the state may have other text around it,
    // as in "xunlockedx".
    const Case cases[] = {
        {true, 1, "", 1},  {true, 2, "", 2},         {true, 0, "", 0},           {true, -4, "", 0},
        {false, 1, "", 0}, {true, 1, "unlocked", 0}, {true, 2, "xunlockedx", 0},
    };
    // The lock depends on the catalogue, the ads switch and the stored state, so a panel without
    // the scene is enough.
    auto* plain = GameObject::Create("Panel")->AddComponent<EndAndCountineCanvas>();
    for (const Case& c : cases) {
        SetAdsSwitch(c.adsOn);
        SetCatalogue({{"animal_owl", "animal_owl", c.type}});
        PlayerPrefs::SetString(StoredKeys::PicState(0), c.state);
        EXPECT_EQ(plain->GetNextItemPicType(0), c.expected) << c.adsOn << " " << c.type << " " << c.state;
    }
}

// The order matters: the click only opens the popup, and nothing is stored or entered until the
// reward arrives. The reward then marks entry 1 as unlocked and enters the picture.
TEST_F(CompletionScreenTest, ALockedNextPictureGoesThroughTheRewardPopup) {
    BuildScene();
    SetAdsSwitch(true);
    SetCatalogue({{kRecord, "animal_cat"}, {"animal_turtle", "animal_turtle", 2}});
    panel->InitBaseInfo(kRecord, "", 0, "free", panelType::share);
    parts.calls.clear();
    panel->OnClickCountineBtn();
    EXPECT_EQ(parts.calls, (std::vector<std::string>{"UIMain.RewardPopupUIState(true)",
                                                     "RewardPopupUI.InitRewardPopupUI(animal_turtle,1)"}));
    EXPECT_EQ(analytics.calls.back().json, "{\"template_type\":\"sub\"}");
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::PicState(1)));

    parts.calls.clear();
    // Stands for the ad reporting its reward. The handler must remove itself, or a later reward
    // meant for something else would enter this picture again.
    ads.reward.Invoke();
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::PicState(1)), "unlocked");
    EXPECT_EQ(parts.calls, std::vector<std::string>{"UIMain.EnterGame(animal_turtle,svg,false)"});
    EXPECT_TRUE(ads.reward.empty()) << "the reward handler unregisters itself";
    EXPECT_FALSE(PanelShown());
    std::vector<std::string> events = EventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "reward_show"), events.end());
}

// ---------------------------------------------------------------- leaving

TEST_F(CompletionScreenTest, NextAndCloseGoThroughAnInterstitialWhenOneIsReady) {
    BuildScene();
    SetCatalogue({{kRecord, "animal_cat"}, {"animal_owl", "animal_owl"}});
    // With an ad ready, leaving is split in two: the click shows the ad, and the rest waits for
    // its close event.
    ads.interstitialReady = true;
    panel->InitBaseInfo(kRecord, "", 0, "free", panelType::share);
    analytics.calls.clear();
    parts.calls.clear();
    panel->OnClickCountineBtn();
    EXPECT_EQ(ads.interstitialsShown, 1);
    EXPECT_EQ(GameState::currentGameState, currentState::interstitial);
    // Only the request is reported so far; the show event follows when the ad closes.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"interstitial_request"});
    EXPECT_TRUE(parts.calls.empty()) << "the next picture waits for the ad to close";
    ads.interstitialClose.Invoke();
    // Order is part of the check: the ad's show event, then leaving the panel, then the next
    // picture.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"interstitial_request", "interstitial_show",
                                                      "share_back_home", "next_click"}));
    EXPECT_EQ(parts.calls, std::vector<std::string>{"UIMain.EnterGame(animal_owl,svg,false)"});
    // The close handler must be gone, or the second ad below would run the next-picture step
    // again.
    EXPECT_TRUE(ads.interstitialClose.empty());

    panel->InitBaseInfo(kRecord, "", 0, "free", panelType::share);
    analytics.calls.clear();
    panel->OnClickCloseButton();
    EXPECT_EQ(ads.interstitialsShown, 2);
    EXPECT_TRUE(EventNames().empty()) << "close sends no interstitial request";
    // The panel stays up under the ad and is hidden only once it closes.
    EXPECT_TRUE(PanelShown());
    ads.interstitialClose.Invoke();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"interstitial_show", "share_back_home"}));
    // Compared as a whole text, so the order of the keys and the form of the numbers count. The
    // last field tells the close button from the other ways out.
    EXPECT_EQ(analytics.calls.back().json,
              "{\"is_new\":false,\"template_type\":\"free\",\"upadte_time\":\"\",\"id\":0,\"progress\":0.0,"
              "\"difficulty\":0,\"source\":\"normal\",\"position\":\"\",\"way\":\"close_button\"}");
    EXPECT_FALSE(PanelShown());
}

TEST_F(CompletionScreenTest, BackToEditingReturnsToTheColouringScreenWithTheBanner) {
    FinishPicture();
    // Banners may already have been shown while the picture was being coloured, so only the
    // increase by one is checked.
    int banners = ads.bannersShown;
    panel->OnClickBackGamingBtn();
    EXPECT_TRUE(coloring->playing);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(panel->gamingCanvas->alpha(), 1.0f);
    EXPECT_EQ(panel->menuUICanvas->alpha(), 0.0f);
    EXPECT_EQ(panel->rawImage->texture(), panel->defaultTexture);
    EXPECT_EQ(ads.bannersShown, banners + 1);
    EXPECT_EQ(EventNames().back(), "share_back_edit");
    // Going back must not clear the picture, since the player goes on colouring it.
    EXPECT_FALSE(coloring->coloringPieceArr.empty()) << "the picture stays open";
}

// ---------------------------------------------------------------- notice banner and star

TEST_F(CompletionScreenTest, TheNoticeDropsBelowTheNotchAndGoesBackUp) {
    for (int notch : {0, 90}) {
        // Set before the scene is built, so the panel finds the notch when it starts.
        Screen::SetSafeAreaTop(notch);
        BuildScene();
        panel->InitBaseInfo(kRecord, "", 0, "free", panelType::home);
        Step();
        auto* banner = static_cast<RectTransform*>(panel->callbackImage->transform());
        // The strip grows by the notch: 200 without one and 200 + 90 = 290 with it.
        float height = 200.0f + static_cast<float>(notch);
        EXPECT_EQ(panel->_hasNotch, notch > 0);
        // The second call comes while the banner is still down. It must start again from the top
        // at the same height; adding the notch on every call would give 380.
        for (int call = 0; call < 2; ++call) {
            panel->OnSaveCallBackAnim("Saved");
            EXPECT_FLOAT_EQ(banner->sizeDelta().y, height) << "notch " << notch << ", call " << call;
            EXPECT_EQ(banner->anchoredPosition(), Vector2(0, 0));
            // The strip has dropped by its own height after 40 frames and stays there until the
            // wait is over.
            Step(40);
            EXPECT_NEAR(banner->anchoredPosition().y, -height, 0.01f);
        }
        // Another 180 frames, 3 s at 60 frames a second, take it through the wait and back up.
        Step(180);
        EXPECT_NEAR(banner->anchoredPosition().y, 0.0f, 0.01f);
        EXPECT_EQ(panel->callbackText->text(), "Saved");
    }
    // The key brings up the notice with a fixed text, without an answer from the SDK.
    Input::QueueKey("m", true);
    Step();
    EXPECT_EQ(panel->callbackText->text(), "以保存");
}

TEST_F(CompletionScreenTest, TheStarTurnsAndFadesEachTimeThePanelOpens) {
    BuildScene();
    // The second opening checks the reset: the star ended the first one turned and transparent,
    // and must be upright and opaque again.
    for (int opening = 0; opening < 2; ++opening) {
        panel->InitBaseInfo(kRecord, "", 0, "free", panelType::home);
        EXPECT_EQ(panel->starImg->color().a, 1.0f);
        EXPECT_NEAR(panel->starImg->transform()->localEulerAngles().z, 0.0f, 0.01f);
        Step(60 * 3);
        EXPECT_NEAR(panel->starImg->color().a, 1.0f, 0.01f) << "the fade waits 3 s";
        // With the 3 s before, this makes 310 frames, a little over 5 s; the 10 extra frames let
        // the fade and turn finish.
        Step(60 * 2 + 10);
        // Angles read back between 0 and 360, so 315 is the same position as -45.
        EXPECT_NEAR(panel->starImg->transform()->localEulerAngles().z, 315.0f, 0.05f);
        EXPECT_NEAR(panel->starImg->color().a, 0.0f, 0.01f);
    }
}
