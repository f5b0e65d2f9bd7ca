/*
 * Steps a real engine frame by frame and checks which component hooks fire, in what order, and
 * when a destroyed object is really gone. The small components below append "tag.Hook" strings to
 * one shared journal, which the tests compare with an exact sequence. Since the journal outlives a
 * single test, it has to be cleared before the stretch that a test wants to look at. Ref handles
 * tell whether an object still exists, which a raw pointer can't do after a destroy.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Shared by all recorders, so the entries of several objects end up in the one order in which
// their hooks really ran.
std::vector<std::string> journal;

// Writes one entry for each hook it gets. The tag keeps several recorders apart in the shared
// journal.
class Recorder : public Component {
  public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { journal.push_back(tag_ + ".Awake"); }
    void OnEnable() override { journal.push_back(tag_ + ".OnEnable"); }
    void Start() override { journal.push_back(tag_ + ".Start"); }
    void Update() override { journal.push_back(tag_ + ".Update"); }
    void LateUpdate() override { journal.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag_ + ".OnDestroy"); }

  private:
    std::string tag_;
};

// Adds a recorder from inside a running update pass, once only: without the flag each further
// frame would add another child and the journal would never settle.
class Spawner : public Component {
  public:
    void Update() override {
        if (!spawned) {
            spawned = true;
            GameObject::Create("child")->AddComponent<Recorder>("late");
        }
    }
    bool spawned = false;
};

// Destroys its victim at once from its own Update.
class Destroyer : public Component {
  public:
    // Does nothing while no victim is set, so the same destroyer can be stepped before and after
    // its work. The pointer is cleared because it dangles once the object is gone.
    void Update() override {
        if (victim) {
            Object::DestroyImmediate(victim);
            victim = nullptr;
        }
    }
    GameObject* victim = nullptr;
};

// Only a Start of its own: it takes no part in the frames' update passes.
class StartsOnly : public Component {
  public:
    void Start() override { journal.push_back("startsOnly.Start"); }
};

using Lifecycle = EngineFixture;
} // namespace

// Follows two recorders from creation through their first frame to the destruction of one of them.
TEST_F(Lifecycle, HooksRunInOrderAndComponentsInCreationOrder) {
    journal.clear();
    auto* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a");
    GameObject::Create("b")->AddComponent<Recorder>("b");
    // No frame has run yet: Awake and OnEnable happen inside AddComponent, so a has had both
    // before b exists.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    Step();
    // The frame goes pass by pass and not object by object: both Starts come before the first
    // Update, and both Updates before the first LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                 "b.LateUpdate"}));
    journal.clear();
    Ref<GameObject> ref(a);
    Object::Destroy(a);
    EXPECT_TRUE(ref) << "Destroy waits for the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    // The destroyed object still takes part in the whole frame, and only then gets OnDisable and
    // OnDestroy. Start is missing because it ran in the frame before.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                                 "a.OnDisable", "a.OnDestroy"}));
}

// The victims are created before the destroyer, so they stand ahead of it in creation order. If
// removing one shifted the rest down during the pass, a plain index walk would step over the
// component right after the destroyer.
TEST_F(Lifecycle, DestroyingAtOnceDuringUpdatesSkipsNoOtherComponent) {
    journal.clear();
    GameObject* victims[3];
    for (GameObject*& victim : victims) {
        victim = GameObject::Create("victim");
        victim->AddComponent<Recorder>("victim");
    }
    auto* destroyer = GameObject::Create("destroyer")->AddComponent<Destroyer>();
    GameObject::Create("after")->AddComponent<Recorder>("after");
    // The first frame runs with no victim set and uses up the Starts, so that the loop below sees
    // only update hooks.
    Step();
    journal.clear();
    for (GameObject* victim : victims) {
        destroyer->victim = victim;
        Step();
        // Counts one entry instead of comparing the whole journal, because the victims that are
        // still left write their own lines.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "after.Update"), 1)
            << "the one after still updates";
        journal.clear();
    }
    // With all three victims gone, only the last recorder writes; the destroyer itself leaves no
    // entries.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"after.Update", "after.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentsWithOnlyAStartStartOnce) {
    journal.clear();
    GameObject::Create("startsOnly")->AddComponent<StartsOnly>();
    Step();
    Step();
    // The second frame must add nothing, even though this component has no Update that would show
    // it as already started.
    EXPECT_EQ(journal, (std::vector<std::string>{"startsOnly.Start"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivation) {
    journal.clear();
    auto* go = GameObject::Create("sleepy");
    // Switched off before the component is added, so AddComponent has to hold back Awake and
    // OnEnable until the object first becomes active.
    go->SetActive(false);
    go->AddComponent<Recorder>("s");
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    journal.clear();
    go->SetActive(false);
    go->SetActive(true);
    // Awake belongs to the first activation only; switching off and on again gives just the
    // disable and enable pair.
    EXPECT_EQ(journal, (std::vector<std::string>{"s.OnDisable", "s.OnEnable"}));
}

TEST_F(Lifecycle, DeactivatingParentDisablesChildren) {
    journal.clear();
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>("c");
    journal.clear();
    parent->SetActive(false);
    // The child's own flag stays true while its state in the hierarchy turns false, so activating
    // the parent again needs no memory of what the child was set to.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    journal.clear();
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Step();
    // Awake and OnEnable run at once within the spawner's Update, but the newcomer gets no Start,
    // Update or LateUpdate in the frame that created it.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

// Destroys a parent from a component's Update and follows what happens to the child's component,
// which goes down with it.
TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefReadsNull) {
    journal.clear();
    auto* parent = GameObject::Create("parent");
    auto* rec = GameObject::Create("child", parent->transform())->AddComponent<Recorder>("c");
    Ref<Recorder> ref(rec);
    Ref<GameObject> parentRef(parent);
    Step();
    journal.clear();

    // Looks at its target right after asking for the destruction, still in the same Update, and so
    // records the state in the middle of the frame.
    class Killer : public Component {
      public:
        explicit Killer(GameObject* t) : target(t) {}
        void Update() override {
            Object::Destroy(target.get());
            stillThere = static_cast<bool>(target);
        }
        Ref<GameObject> target;
        bool stillThere = false;
    };
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>(parent);
    Step();
    EXPECT_TRUE(killer->stillThere) << "Destroy waits for the end of the frame";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(parentRef);
    // Only the last entry is compared, since the recorder may still write its update hooks earlier
    // in that frame.
    EXPECT_EQ(journal.back(), "c.OnDestroy");
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(Lifecycle, DestroyImmediateAndDelayedDestroy) {
    auto* go = GameObject::Create("now");
    Ref<GameObject> ref(go);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(ref);

    auto* later = GameObject::Create("later");
    Ref<GameObject> laterRef(later);
    class DelayedKiller : public Component {
      public:
        // The delay starts counting here, in the first stepped frame, and not when the component
        // is added.
        void Start() override { Object::Destroy(gameObject(), 0.5f); }
    };
    later->AddComponent<DelayedKiller>();
    // 20 steps of 0.02 s stay below the 0.5 s delay and 10 more pass it. Both checks lie 0.1 s
    // from the limit, so the frame in which the count starts doesn't matter.
    Step(20, 0.02); // 0.4 s
    EXPECT_TRUE(laterRef);
    Step(10, 0.02); // 0.6 s
    EXPECT_FALSE(laterRef);
}

// Closing a picture destroys a layer's pieces in one sweep: each piece goes through the
// whole teardown (its children first), the layer itself stays.
TEST_F(Lifecycle, DestroyingAllChildrenAtOnceTearsDownEachOfThem) {
    auto* layer = GameObject::Create("layer");
    std::vector<Ref<GameObject>> pieces;
    for (const char* tag : {"a", "b"}) {
        auto* piece = GameObject::Create(tag, layer->transform());
        piece->AddComponent<Recorder>(tag);
        pieces.emplace_back(piece);
    }
    // Hangs below the second piece, to show that a piece's own children are torn down before it.
    GameObject::Create("b1", pieces[1]->transform())->AddComponent<Recorder>("b1");
    Step();
    journal.clear();

    layer->DestroyChildrenImmediate();
    // The pieces go last to first: b was created after a, so b goes first, and its child b1 before
    // it.
    EXPECT_EQ(journal, (std::vector<std::string>{"b1.OnDisable", "b1.OnDestroy", "b.OnDisable", "b.OnDestroy",
                                                 "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(pieces[0]);
    EXPECT_FALSE(pieces[1]);
    // Checked without a step in between, because the children must have left the layer by the time
    // the call returns.
    EXPECT_EQ(layer->transform()->childCount(), 0);
    EXPECT_TRUE(layer->isAlive());
    Step();
    EXPECT_EQ(journal.size(), 6u) << "nothing of the pieces runs afterwards";
}

TEST_F(Lifecycle, TransformHierarchyAndWorldPositions) {
    auto* parent = GameObject::Create("p");
    parent->transform()->setLocalPosition({1, 2, 0});
    parent->transform()->setLocalScale({2, 2, 2});
    auto* child = GameObject::Create("c", parent->transform());
    child->transform()->setLocalPosition({1, 0, 0});
    // The parent's scale applies before its offset: x is 1 + 2 * 1 = 3, and y is 2 + 2 * 0 = 2.
    EXPECT_EQ(child->transform()->position(), (Vector3{3, 2, 0}));
    // With true as the second argument the world position is kept. The child has no parent scale
    // any more, so its own local scale has to take over the 2.
    child->transform()->SetParent(nullptr, true);
    EXPECT_EQ(child->transform()->position(), (Vector3{3, 2, 0}));
    EXPECT_EQ(child->transform()->localScale(), (Vector3{2, 2, 2}));
    auto* grand = GameObject::Create("g", parent->transform());
    EXPECT_EQ(GameObject::Find("p/g"), grand);
    EXPECT_EQ(grand->transform()->GetPath(), "p/g");
}
