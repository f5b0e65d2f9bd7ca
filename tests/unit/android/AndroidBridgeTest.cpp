/*
 * Exercises the bridge that lets C++ code call Java-like classes by name, using a small fake
 * backend in place of a real one. Counter registers a class definition with AndroidRuntime, the
 * tests reach it through AndroidJavaClass and AndroidJavaObject, and the results are compared with
 * the state kept in Counter. Methods are matched on name and exact argument kinds, and a mismatch
 * is logged and answered with a default value. Each test builds its own Counter, whose destructor
 * empties the runtime again.
 */
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidRuntime.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
using K = AndroidKind;

// A small class as a backend would register it: a static instance() giving one object,
// a static field, a constructor and a few methods with fixed signatures.
class Counter {
  public:
    Counter() {
        auto def = std::make_shared<AndroidClassDefinition>("com.example.Counter");
        // Reads the member when it is called, not when it is registered, so it does not matter
        // that object is created further down.
        def->AddStaticMethod("instance", {}, [this](const AndroidArgs&) { return AndroidValue(object); })
            .AddStaticMethod("twice", {K::Long},
                             [](const AndroidArgs& a) { return AndroidValue(a[0].AsLong() * 2); })
            .AddStaticField("label", [] { return AndroidValue("counter"); })
            .AddConstructor({K::Int}, [this](const AndroidArgs& a) {
                start = a[0].AsInt();
                return MakeObject();
            });
        AndroidRuntime::Register(def);
        object = MakeObject();
    }
    // The registered lambdas capture this, so the definition must not stay in the runtime after
    // the Counter is gone.
    ~Counter() { AndroidRuntime::Clear(); }

    std::shared_ptr<AndroidInstance> MakeObject() {
        auto o = std::make_shared<AndroidInstance>("com.example.Counter");
        // Both add overloads work on the same total but answer with their own kind, which lets a
        // test tell which one ran.
        o->methods().Add("add", {K::Int}, [this](const AndroidArgs& a) {
            total += a[0].AsInt();
            return AndroidValue(total);
        });
        o->methods().Add("add", {K::Double}, [this](const AndroidArgs& a) {
            // The fraction is cut off before adding; the result is then returned as a double.
            total += static_cast<int>(a[0].AsDouble());
            return AndroidValue(static_cast<double>(total));
        });
        o->methods().Add("name", {K::String, K::Object}, [](const AndroidArgs& a) {
            return a[0].isNull() ? AndroidValue() : AndroidValue(a[0].AsString() + "@" + a[1].Describe());
        });
        return o;
    }

    std::shared_ptr<AndroidInstance> object;
    int total = 0;
    // Starts at -1, a value no test passes, so a constructor call that got through can be told
    // from none.
    int start = -1;
};
} // namespace

TEST(AndroidBridge, StaticObjectFieldAndConstructor) {
    Counter backend;
    AndroidJavaClass type("com.example.Counter");
    ASSERT_FALSE(type.isNull());
    AndroidJavaObject shared = type.CallStatic<AndroidJavaObject>("instance");
    EXPECT_EQ(shared.instance(), backend.object);
    EXPECT_EQ(type.GetStatic<std::string>("label"), "counter");
    // The argument is written as int64_t because the method is registered for a long; a plain 21
    // would be an int.
    EXPECT_EQ(type.CallStatic<int64_t>("twice", int64_t{21}), 42);

    AndroidJavaObject made = AndroidJavaObject::New("com.example.Counter", 7);
    EXPECT_EQ(backend.start, 7);
    EXPECT_EQ(made.className(), "com.example.Counter");
    // The constructor makes a fresh object each time, unlike instance(), which hands out the
    // shared one.
    EXPECT_NE(made.instance(), backend.object);
}

TEST(AndroidBridge, OverloadsAreChosenByArgumentKinds) {
    Counter backend;
    AndroidJavaObject o(backend.object);
    EXPECT_EQ(o.Call<int32_t>("add", 2), 2);
    // Goes to the double overload, and since the total is shared, 2 + 3 gives 5.
    EXPECT_DOUBLE_EQ(o.Call<double>("add", 3.0), 5.0);
    EXPECT_EQ(o.Call<std::string>("name", std::string("x"), o), "x@com.example.Counter");
    // Null values match the String and Object parameters; the null answer then becomes an empty
    // string.
    EXPECT_EQ(o.Call<std::string>("name", AndroidValue(), AndroidJavaObject()), "")
        << "null String and Object pass";
}

TEST(AndroidBridge, WrongSignaturesAndResultTypesAreLoggedAndGiveDefaults) {
    Counter backend;
    ScopedLogCapture log;
    AndroidJavaObject o(backend.object);
    // A long is not narrowed to the int overload or converted to the double one. No method runs,
    // so the total stays 0.
    EXPECT_EQ(o.Call<int32_t>("add", int64_t{2}), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "NoSuchMethodError: com.example.Counter.add(long)"));
    EXPECT_EQ(backend.total, 0);
    // Here the method does run and answers int 2, but the answer is not widened to the long asked
    // for, so the caller gets 0.
    EXPECT_EQ(o.Call<int64_t>("add", 2), 0) << "int answer asked for as long";
    EXPECT_TRUE(log.Contains(LogType::Error, "com.example.Counter.add answered int 2, not long"));
    o.Call("missing");
    EXPECT_TRUE(log.Contains(LogType::Error, "NoSuchMethodError: com.example.Counter.missing()"));
    EXPECT_TRUE(AndroidJavaClass("com.example.Counter").GetStatic<AndroidJavaObject>("nothing").isNull());
    EXPECT_TRUE(log.Contains(LogType::Error, "NoSuchFieldError: com.example.Counter.nothing"));
    // The sole constructor takes an int, so a String finds none and the handle is null.
    EXPECT_TRUE(AndroidJavaObject::New("com.example.Counter", std::string("7")).isNull());
}

TEST(AndroidBridge, MissingClassGivesNullHandlesThatAnswerDefaults) {
    ScopedLogCapture log;
    AndroidJavaClass type("com.example.Missing");
    EXPECT_TRUE(type.isNull());
    // The missing class is reported once as a warning at the lookup; later calls on the null
    // handle add no missing-method errors.
    EXPECT_TRUE(log.Contains(LogType::Warning, "ClassNotFoundException: com.example.Missing"));
    EXPECT_TRUE(type.CallStatic<AndroidJavaObject>("instance").isNull());
    EXPECT_FALSE(type.CallStatic<bool>("flag"));
    EXPECT_TRUE(AndroidJavaObject::New("com.example.Missing").isNull());
    AndroidJavaObject none;
    EXPECT_EQ(none.Call<std::string>("name", std::string("x")), "");
    EXPECT_EQ(none.Call<int32_t>("add", 1), 0);
    EXPECT_FALSE(log.Contains(LogType::Error, "NoSuchMethodError")) << "calls on null handles are silent";
}
