// The engine's own invariants fail loudly (one line naming file, line and what broke, then
// an abort) instead of running on with a broken world.
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
// Death tests start the test program afresh for the dying statement rather than forking
// a process that may hold SDL's threads.
class EngineInvariantDeathTest : public EngineFixture {
  protected:
    void SetUp() override {
        if (!kFennickAssertsOn) {
            GTEST_SKIP() << "assertions are compiled out of this build";
        }
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EngineFixture::SetUp();
        SceneManager::RegisterScene("Other", [](Scene&) { GameObject::Create("Other"); });
    }
};

class Counter : public Component {
  public:
    void Update() override { ++updates; }
    int updates = 0;
};
} // namespace

TEST_F(EngineInvariantDeathTest, TheSceneListDoesNotChangeWhileItIsWalked) {
    GameObject* kept = GameObject::Create("Kept");
    // The first DontDestroyOnLoad adds the kept-objects scene to the list.
    EXPECT_DEATH(
        Engine::Instance().ForEachScene([&](const Scene&) { SceneManager::DontDestroyOnLoad(kept); }),
        "assertion failed at .*Engine\\.cpp:[0-9]+: the scene list changed while it was walked "
        "\\(a scene added\\)");
    // A single load outside a frame unloads the other scenes at once.
    EXPECT_DEATH(Engine::Instance().ForEachScene([](const Scene&) { SceneManager::LoadScene("Other"); }),
                 "the scene list changed while it was walked \\(a scene unloaded\\)");
    // After a walk the list may change again.
    Engine::Instance().ForEachScene([](const Scene&) {});
    SceneManager::DontDestroyOnLoad(kept);
    SceneManager::LoadScene("Other");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
}

TEST_F(EngineInvariantDeathTest, AComponentIsRegisteredOnce) {
    Counter* counter = GameObject::Create("Counted")->AddComponent<Counter>();
    EXPECT_DEATH(Engine::Instance().Register(counter),
                 "assertion failed at .*Engine\\.cpp:[0-9]+: a component was registered twice");
    Step(2);
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(EngineInvariantDeathTest, ADestroyedObjectIsNeverDereferencedThroughARef) {
    GameObject* object = GameObject::Create("Gone");
    Ref<GameObject> ref = object;
    EXPECT_EQ(ref->name(), "Gone");
    Object::DestroyImmediate(object);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_DEATH((void)ref->name(),
                 "assertion failed at .*Ref\\.h:[0-9]+: a destroyed object was dereferenced through a Ref");
    EXPECT_DEATH((void)(*ref).name(), "a destroyed object was dereferenced through a Ref");
    Ref<GameObject> empty;
    EXPECT_DEATH((void)empty->name(), "an empty Ref was dereferenced");
}
