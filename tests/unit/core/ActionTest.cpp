/*
 * Checks three ways of calling code indirectly: callback lists bound to an object and a method,
 * text messages addressed to a named object, and functions looked up by class and method name.
 * Messages are queued by the sender and reach the handler a component registered in Awake only
 * when a frame is stepped. The registry is static, so its test unregisters what it added.
 */
#include "platform/core/Action.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/NativeMessages.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

namespace {
// Two methods with the same signature write to separate fields, so the totals show which binding
// was called.
struct Listener {
    int a = 0;
    int b = 0;
    void OnA(int v) { a += v; }
    void OnB(int v) { b += v; }
};

class Receiver : public Component {
  public:
    void Awake() override {
        RegisterMessageHandler("OnNative", [this](const std::string& text) { received.push_back(text); });
    }
    std::vector<std::string> received;
};

using Messages = EngineFixture;
} // namespace

TEST(Action, RemovesByObjectAndMethod) {
    Action<int> action;
    Listener x, y;
    action.Add(&x, &Listener::OnA);
    action.Add(&x, &Listener::OnB);
    action.Add(&y, &Listener::OnA);
    action.Invoke(1);
    EXPECT_TRUE(action.Remove(&x, &Listener::OnA));
    EXPECT_FALSE(action.Remove(&x, &Listener::OnA)) << "already removed";
    // Only x's OnA is gone by now: x.a stays at 1 from the first call, while x.b and y.a go from 1
    // to 11.
    action.Invoke(10);
    EXPECT_EQ(x.a, 1);
    EXPECT_EQ(x.b, 11);
    EXPECT_EQ(y.a, 11);
    Action<int> empty;
    // Invoking a list with no entries must simply return.
    empty.Invoke(3);
}

TEST(Action, DelegateIdentity) {
    Listener x;
    EXPECT_EQ((Delegate<int>(&x, &Listener::OnA)), (Delegate<int>(&x, &Listener::OnA)));
    EXPECT_FALSE((Delegate<int>(&x, &Listener::OnA)) == (Delegate<int>(&x, &Listener::OnB)));
}

TEST_F(Messages, DelegateToDestroyedComponentDoesNothing) {
    auto* r = GameObject::Create("r")->AddComponent<Receiver>();
    // The flag lives outside the component, so it can still be read after the component is
    // destroyed.
    bool called = false;
    struct Probe : Component {
        bool* flag = nullptr;
        void Hit() { *flag = true; }
    };
    auto* probe = r->gameObject()->AddComponent<Probe>();
    probe->flag = &called;
    Delegate<> d(probe, &Probe::Hit);
    Object::DestroyImmediate(r->gameObject());
    d();
    EXPECT_FALSE(called);
}

TEST_F(Messages, SendMessageIsDeliveredNextFrameOnMainThread) {
    ScopedLogCapture logs;
    auto* r = GameObject::Create("AdsRoot")->AddComponent<Receiver>();
    SendMessage("AdsRoot", "OnNative", "INIT_SUCCEED");
    // Joining before the checks guarantees that the second message is queued, and queued after the
    // first, so the expected order is fixed.
    std::thread([] { SendMessage("AdsRoot", "OnNative", "from thread"); }).join();
    // Even the message sent from this same thread must wait for the next frame.
    EXPECT_TRUE(r->received.empty());
    Step();
    EXPECT_EQ(r->received, (std::vector<std::string>{"INIT_SUCCEED", "from thread"}));
    // Sending to a name that no object has is not an error for the caller; a warning naming the
    // target and method is logged.
    SendMessage("Nobody", "OnNative", "x");
    Step();
    EXPECT_TRUE(logs.Contains(LogType::Warning, "Nobody.OnNative"));
}

TEST(MethodRegistry, FindsBySignatureAndName) {
    ScopedLogCapture logs;
    MethodRegistry::Register<int(int)>("Test.Module", "Twice", [](int v) { return v * 2; });
    auto twice = MethodRegistry::Find<int(int)>("Test.Module", "Twice");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice(4), 8);
    EXPECT_TRUE(MethodRegistry::HasClass("Test.Module"));
    EXPECT_FALSE(MethodRegistry::Find<int(int)>("Test.Module", "Missing"));
    // The name exists but the signature differs, so the lookup gives an empty function and logs an
    // error, where an unknown name above just gives an empty one.
    EXPECT_FALSE((MethodRegistry::Find<void(std::string)>("Test.Module", "Twice")));
    EXPECT_TRUE(logs.Contains(LogType::Error, "another signature"));
    MethodRegistry::Unregister("Test.Module");
    EXPECT_FALSE(MethodRegistry::HasClass("Test.Module"));
}
