// A fresh engine, stored settings and assets in a temp folder, a settable local clock and a
// recording analytics module, for the player data tests.
#pragma once

#include "data/GameRoot.h"
#include "data/LocalClock.h"
#include "platform/core/GameObject.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "unit/analytics/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <string>

// Points the global paths, stored settings, clock and loader hooks at this test's own values in
// SetUp and gives them back in TearDown. Those are shared by the whole program, so a test that
// left them set would change the next one.
class DataFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Paths::SetPersistentDataPath((dir.path() / "data").string());
        Paths::SetAssetsPath((dir.path() / "assets").string());
        ASSERT_TRUE(PlayerPrefs::Open(prefsPath()));
        // The clock reads the member at each call, so a test moves time just by assigning now. The
        // function holds this and must be taken out before the fixture goes.
        LocalClock::SetSource([this] { return now; });
        GameRoot::SetLoaderHooks({});
    }

    void TearDown() override {
        // Hooks set by a test may refer to its local variables, which no longer exist at this
        // point.
        GameRoot::SetLoaderHooks({});
        LocalClock::SetSource({});
        PlayerPrefs::Close();
        Paths::SetAssetsPath("");
        Paths::SetPersistentDataPath("");
        EngineFixture::TearDown();
    }

    std::string prefsPath() const { return (dir.path() / "prefs.db").string(); }

    // What a later launch reads: only what was saved survives.
    void ReopenPrefs() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(prefsPath()));
    }

    GameRoot* CreateGameRoot() { return GameObject::Create("GameRoot")->AddComponent<GameRoot>(); }

    void AddThumbnail(const std::string& templateName) {
        std::filesystem::path file = dir.path() / "assets" / "Resources" / "Svg" / (templateName + ".png");
        ASSERT_TRUE(FileUtil::CreateDirectories(file.parent_path()));
        // The content is no real picture; the file only has to exist.
        ASSERT_TRUE(FileUtil::WriteAllTextAtomic(file, "png"));
    }

    TempDir dir;
    ScopedLogCapture log;
    RecordingAnalytics analytics;
    LocalClock::TimePoint now = LocalClock::Make(2021, 4, 27, 9, 5, 0);
};
