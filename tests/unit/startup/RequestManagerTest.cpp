// The consent screen: shown until the player agrees once; agreeing goes on to the splash,
// disagreeing quits.
#include "startup/RequestManager.h"
#include "data/StoredKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "unit/data/DataFixture.h"

#include <gtest/gtest.h>

// Counts splash scene builds and holds on to the consent panel, so a test can tell which of the
// two a launch led to.
class RequestManagerTest : public DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        SceneManager::RegisterScene(RequestManager::kSplashScene, [this](Scene&) { ++splashBuilds; });
    }

    void TearDown() override {
        // The quit request outlives the fixture, so it is cleared here; otherwise the disagreeing
        // test would leave it set for later ones.
        Application::ResetQuit();
        DataFixture::TearDown();
    }

    RequestManager* Launch() {
        auto* manager = GameObject::Create("RequestManager")->AddComponent<RequestManager>();
        panel = GameObject::Create("RequestPanel");
        // The panel starts hidden, so finding it active after the steps means the manager showed
        // it.
        panel->SetActive(false);
        manager->requestPanel_go = panel;
        Step(2);
        return manager;
    }

    // A Ref, because a scene change can destroy the panel; it then tests false.
    Ref<GameObject> panel;
    int splashBuilds = 0;
};

TEST_F(RequestManagerTest, AgreeingOnceStoresItAndEveryLaunchAfterGoesStraightToTheSplash) {
    RequestManager* manager = Launch();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(splashBuilds, 0);
    manager->OnClickAgree();
    Step(2);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::UserPermission), 1);
    EXPECT_EQ(splashBuilds, 1);

    // Saving, resetting the engine and reopening the store imitate a new process: the second
    // launch can learn of the consent only from the file.
    PlayerPrefs::Save();
    Engine::Instance().Reset(&clock);
    ReopenPrefs();
    Launch();
    // The splash scene has replaced the consent scene, panel and all: it was never shown.
    EXPECT_FALSE(panel && panel->activeSelf());
    EXPECT_EQ(splashBuilds, 2);
}

TEST_F(RequestManagerTest, DisagreeingQuitsAndTheNextLaunchAsksAgain) {
    RequestManager* manager = Launch();
    manager->OnClickDisagree();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_FALSE(RequestManager::CheckPermission());
    EXPECT_EQ(splashBuilds, 0);
}
