/*
 * Registers two small scenes and checks how loading them builds, replaces or adds to what is
 * there. A registered builder function creates a scene's objects, and the tests then look for
 * these by name to see which scenes are present. Immediate loads are checked right after the call,
 * while the asynchronous one needs frames to move on.
 */
#include "platform/core/Scene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

namespace {
// Remembers whether its partner was already set when Awake ran, which can't be seen afterwards.
class Marker : public Component {
  public:
    void Awake() override { sawPartner = partner != nullptr; }
    GameObject* partner = nullptr;
    bool sawPartner = false;
};

// Starts the load from inside a frame and holds it back in the same Start, before the load has a
// chance to switch scenes.
class Loader : public Component {
  public:
    std::shared_ptr<AsyncOperation> op;
    void Start() override {
        op = SceneManager::LoadSceneAsync("Next");
        op->allowSceneActivation = false;
    }
};

class Scenes : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::RegisterScene("First", [](Scene&) {
            auto* a = GameObject::Create("A");
            auto* m = a->AddComponent<Marker>();
            // Set only after AddComponent has returned. An Awake run inside AddComponent, as
            // happens outside a builder, would still find a null partner.
            m->partner = GameObject::Create("B");
        });
        SceneManager::RegisterScene("Next", [](Scene&) { GameObject::Create("N"); });
    }
};
} // namespace

TEST_F(Scenes, BuilderReferencesAreSetBeforeAwake) {
    SceneManager::LoadScene("First");
    auto* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->GetComponent<Marker>()->sawPartner);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
}

TEST_F(Scenes, SingleLoadReplacesButKeepsDontDestroyOnLoad) {
    SceneManager::LoadScene("First");
    // B moves out of its scene here, so the single load below removes A but not B.
    SceneManager::DontDestroyOnLoad(GameObject::Find("B"));
    Ref<GameObject> a(GameObject::Find("A"));
    SceneManager::LoadScene("Next");
    EXPECT_FALSE(a);
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_NE(GameObject::Find("N"), nullptr);
    // The scene that holds the kept objects isn't counted, although B lives in it.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Next", LoadSceneMode::Additive);
    EXPECT_NE(GameObject::Find("A"), nullptr);
    EXPECT_NE(GameObject::Find("N"), nullptr);
    // Adding a scene doesn't make it the active one; that stays the scene loaded before.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

// The first count makes the kept-objects scene, which joins the list being counted (a use
// after free that the address sanitizer caught).
TEST_F(Scenes, CountingBeforeAnythingIsKeptLeavesTheKeptScenesOut) {
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Next", LoadSceneMode::Additive);
    SceneManager::LoadScene("Next", LoadSceneMode::Additive);
    SceneManager::LoadScene("Next", LoadSceneMode::Additive);
    // First and three copies of Next: loading the same scene again adds another one. The second
    // count has to agree with the first.
    EXPECT_EQ(SceneManager::sceneCount(), 4);
    EXPECT_EQ(SceneManager::sceneCount(), 4);
}

TEST_F(Scenes, AsyncLoadHeldBackUntilActivationAllowed) {
    SceneManager::LoadScene("First");
    // The loader belongs to A and therefore to the scene that its own load is going to replace.
    auto* loader = GameObject::Find("A")->AddComponent<Loader>();
    Step(5);
    ASSERT_TRUE(loader->op);
    // A load that may not activate yet waits at 0.9 and isn't done, however many frames pass.
    EXPECT_FLOAT_EQ(loader->op->progress, 0.9f);
    EXPECT_FALSE(loader->op->isDone);
    EXPECT_EQ(GameObject::Find("N"), nullptr);
    // Keeps a shared pointer of its own, because the loader is destroyed together with A once the
    // new scene takes over.
    auto op = loader->op;
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(GameObject::Find("N"), nullptr);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(Scenes, UnknownSceneLogsAnError) {
    ScopedLogCapture logs;
    SceneManager::LoadScene("Nowhere");
    // An unknown name is reported with the name in the message, and the call returns normally.
    EXPECT_TRUE(logs.Contains(LogType::Error, "Nowhere"));
}
