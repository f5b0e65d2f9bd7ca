/*
 * Checks both rules of the single-instance component base. Panel uses the default rule, where the
 * newest component becomes the instance; Settings uses KeepFirst, where a later copy is switched
 * off and destroyed. Destruction takes effect during a frame, so the tests call Step before they
 * look at what is left.
 */
#include "data/VelSingleMono.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class Panel : public VelSingleMono<Panel> {};

class Settings : public VelSingleMono<Settings, SingletonRule::KeepFirst> {
  public:
    Settings() { ++alive; }
    ~Settings() override { --alive; }
    void Awake() override {
        // A derived Awake has to stop when this returns false, or the duplicate would run the
        // setup a second time.
        if (!KeepFirstInstance()) {
            return;
        }
        ++awoken;
    }
    void Start() override { ++started; }
    // The counters are static and are not reset between tests; their exact values hold because a
    // single test creates Settings.
    static inline int alive = 0;
    static inline int awoken = 0;
    static inline int started = 0;
};

class VelSingleMonoTest : public EngineFixture {};

TEST_F(VelSingleMonoTest, LastCreatedWinsAndReadsNullOnceDestroyed) {
    EXPECT_EQ(Panel::Instance(), nullptr);
    GameObject* hidden = GameObject::Create("hidden");
    // Switched off before the component is added, so the instance must be known without the object
    // ever being active.
    hidden->SetActive(false);
    Panel* first = hidden->AddComponent<Panel>();
    EXPECT_EQ(Panel::Instance(), first);
    Panel* second = GameObject::Create("second")->AddComponent<Panel>();
    EXPECT_EQ(Panel::Instance(), second);
    // Destroying an older component must not clear the instance, which by now is the second one.
    Object::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(Panel::Instance(), second);
    Object::Destroy(second->gameObject());
    Step();
    EXPECT_EQ(Panel::Instance(), nullptr);
}

TEST_F(VelSingleMonoTest, KeepFirstSwitchesTheDuplicateOffAndSurvivesSceneLoads) {
    SceneManager::RegisterScene("splash",
                                [](Scene&) { GameObject::Create("Config")->AddComponent<Settings>(); });
    SceneManager::RegisterScene("MainScene", [](Scene&) {});
    SceneManager::LoadScene("splash");
    Settings* first = Settings::Instance();
    ASSERT_NE(first, nullptr);
    Step();
    SceneManager::LoadScene("splash");
    // The duplicate still exists right after the load and is gone after the frames below. Its
    // Awake returned early and its Start never ran, so awoken and started stay at 1.
    EXPECT_EQ(Settings::alive, 2);
    Step(2);
    EXPECT_EQ(Settings::Instance(), first);
    EXPECT_EQ(Settings::alive, 1);
    EXPECT_EQ(Settings::awoken, 1);
    EXPECT_EQ(Settings::started, 1);
    // This scene creates nothing, so the Config object found afterwards can only be the one
    // carried over.
    SceneManager::LoadScene("MainScene");
    Step();
    EXPECT_EQ(Settings::Instance(), first);
    EXPECT_EQ(GameObject::Find("Config"), first->gameObject());
}

} // namespace
