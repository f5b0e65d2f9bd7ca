// Save and share through the real ad module and the desktop stand-in SDK: the capture
// lands in the data folder's Pictures/ and Shared/, and the SDK's answer comes back to the
// panel as a message that shows a toast. Built only with the ad module.
#if FENNICK_WITH_ADS

#include "unit/completion/CompletionFixture.h"

#include "ads/module/AdsManager.h"
#include "ads/module/AdsModule.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/android/desktop/DesktopSdk.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"

#include <filesystem>

namespace fs = std::filesystem;

class CompletionSdkTest : public CompletionFixture {
  protected:
    void SetUp() override {
        CompletionFixture::SetUp();
        DesktopSdk::Instance().ResetSettings();
        DesktopSdk::Instance().Install();
        RegisterAdsModule();
    }
    void TearDown() override {
        DesktopSdk::Instance().Uninstall();
        DesktopSdk::Instance().ResetSettings();
        AndroidRuntime::Clear();
        CompletionFixture::TearDown();
    }

    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const auto& toast : DesktopSdk::Instance().overlay().toasts()) {
            texts.push_back(toast.text);
        }
        return texts;
    }

    static std::string InData(const std::string& folder, const std::string& file) {
        return Paths::persistentDataPath() + "/" + folder + "/" + file;
    }
};

TEST_F(CompletionSdkTest, SaveAndShareReachTheAlbumAndTheShareSheet) {
    const std::string record = "animal_fish-202406151504050000";
    StartRendering();
    BuildScene("animal_fish", record);
    GameObject::Create("AdsManager")->AddComponent<VNSDK::AdsManager>();
    coloring->OnFinishedButton();
    Step(2);

    panel->OnClickSave();
    Step(5);
    EXPECT_TRUE(FileUtil::Exists(InData("Pictures", record + "_CaptureImg.png")));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Saved!"});

    panel->OnClickShareImage();
    Step(5);
    EXPECT_TRUE(FileUtil::Exists(InData("Shared", record + "_CaptureImg.png")));
    EXPECT_EQ(Toasts().size(), 2u) << "the stand-in says it shared; the game shows nothing for a share";

    ASSERT_TRUE(DesktopSdk::Instance().Configure("save", "fail"));
    panel->OnClickSave();
    Step(5);
    EXPECT_EQ(Toasts().back(), "Fail to save!");
    EXPECT_FALSE(FileUtil::Exists(InData("Pictures", fs::path(panel->capturedName).filename().string())));
}

#endif
