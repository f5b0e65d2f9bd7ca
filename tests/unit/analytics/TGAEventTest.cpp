/*
 * Checks the exact JSON text that the TGAEvent operations hand to the analytics module. A table
 * pairs each operation with its expected method, event name and text; one test runs it against a
 * recording module, another with no module under the expected name. The last two tests look at
 * PropertySet alone, at number formatting and key order. The text is compared as a whole, so a
 * changed key order or number format fails as surely as a wrong value.
 */
#include "analytics/TGAEvent.h"

#include "analytics/AnalyticsContract.h"
#include "support/TestSupport.h"
#include "unit/analytics/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Call = RecordingAnalytics::Call;
// Written out instead of taken from AnalyticsContract, so a change of the method name there makes
// the table fail.
constexpr const char* kEvent = "SetThinkTrackEvent";

// what is the label printed on failure, send makes the call, and expected is what the recorder
// should then hold. User property operations carry no event name, so theirs is empty.
struct Report {
    std::string what;
    std::function<void()> send;
    Call expected;
};

// Every operation with the exact text the SDK receives: key order, booleans, ints, floats.
const Report kReports[] = {
    {"common event", [] { TGAEvent::TrackCommonEvent("first_open"); }, {kEvent, "first_open", "null"}},
    {"picture properties",
     [] {
         // An empty time is still sent as "", and 0.0f keeps its decimal point while the int 0 has
         // none.
         TGAEvent::TrackAttributeGroupCommonEvent("choose_template", false, "free", "", 12, 0.0f, 0, "normal",
                                                  "home");
     },
     {kEvent, "choose_template",
      R"({"is_new":false,"template_type":"free","upadte_time":"","id":12,"progress":0.0,"difficulty":0,)"
      R"("source":"normal","position":"home"})"}},
    {"picture properties and way",
     [] {
         // Same properties as above with the way appended last; a negative id goes through
         // unchanged.
         TGAEvent::TrackAttributeGroupCommonEventAndEvents("share_back_home", true, "reward", "2021", -3,
                                                           0.5f, 2, "normal", "myPic", "close_button");
     },
     {kEvent, "share_back_home",
      R"({"is_new":true,"template_type":"reward","upadte_time":"2021","id":-3,"progress":0.5,"difficulty":2,)"
      R"("source":"normal","position":"myPic","way":"close_button"})"}},
    {"duration first",
     [] {
         // The duration is passed before the others and also comes first in the JSON. 83.1f has no
         // exact binary form, yet it must read 83.1.
         TGAEvent::TrackAttributeGroupCommonOtherEvent("complete", 83.1f, false, "free", "", 7, 0.0f, 0,
                                                       "normal", "home");
     },
     {kEvent, "complete",
      R"({"duration":83.1,"is_new":false,"template_type":"free","upadte_time":"","id":7,"progress":0.0,)"
      R"("difficulty":0,"source":"normal","position":"home"})"}},
    {"reward popup",
     [] { TGAEvent::TrackRewardCommonEvent("reward_pop_show", "palette", "7", "3"); },
     {kEvent, "reward_pop_show", R"({"position":"palette","template_id":"7","palette_id":"3"})"}},
    {"one string",
     [] { TGAEvent::BaseTrackProductNameEvent("interstitial_request", "position", "enter"); },
     {kEvent, "interstitial_request", R"({"position":"enter"})"}},
    {"one int",
     [] { TGAEvent::BaseTrackProductNameEvent("guide_step_complet", "step", 5); },
     {kEvent, "guide_step_complet", R"({"step":5})"}},
    {"two strings, text as typed",
     [] {
         // The quotes and the line break come out as JSON escapes, while the Chinese characters
         // stay as they are.
         TGAEvent::BaseTrackProductNameEvent("feedback_submit", "content", "很好 \"ok\"\n", "source", "rate");
     },
     {kEvent, "feedback_submit", R"({"content":"很好 \"ok\"\n","source":"rate"})"}},
    {"broken UTF-8 is replaced",
     [] { TGAEvent::BaseTrackProductNameEvent("feedback_submit", "content", "a\xff", "source", "setting"); },
     {kEvent, "feedback_submit", "{\"content\":\"a\xEF\xBF\xBD\",\"source\":\"setting\"}"}},
    {"user properties",
     [] {
         PropertySet set;
         set.Set("user_source", "GP").Set("loading_days", -1).Set("first_open_app", "2021-04-27-09:05:00");
         TGAEvent::TrackUserUpdateProperty(set);
     },
     {"SetThinkUser", "",
      R"({"user_source":"GP","loading_days":-1,"first_open_app":"2021-04-27-09:05:00"})"}},
    {"one user property",
     [] { TGAEvent::TrackUserUpdateProperty("ab_0427_guide", "B"); },
     {"SetThinkUser", "", R"({"ab_0427_guide":"B"})"}},
    {"user properties once",
     [] {
         // An empty value is kept as a property, not skipped.
         PropertySet set;
         set.Set("oaid", "").Set("memory_size", "3.5");
         TGAEvent::TrackSetUserOneceProperty(set);
     },
     {"SetThinkUserOnce", "", R"({"oaid":"","memory_size":"3.5"})"}},
    {"counter",
     [] { TGAEvent::TrackSetUserAddProperty("finish_pic_count", 4); },
     {"SetThinkUserAdd", "", R"({"finish_pic_count":4})"}},
};

TEST(TGAEventTest, EachOperationSendsItsExactPropertyText) {
    ScopedLogCapture log;
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.what);
        // Created anew for each row: its destructor unregisters the class, so the next row starts
        // with no recorded calls.
        RecordingAnalytics analytics;
        report.send();
        // Stops the test here if nothing was sent, because calls[0] would then not exist.
        ASSERT_EQ(analytics.calls.size(), 1u);
        EXPECT_EQ(analytics.calls[0].method, report.expected.method);
        EXPECT_EQ(analytics.calls[0].eventName, report.expected.eventName);
        EXPECT_EQ(analytics.calls[0].json, report.expected.json);
    }
}

TEST(TGAEventTest, CommonEventLogsItsNameAsAnErrorAfterSending) {
    ScopedLogCapture log;
    RecordingAnalytics analytics;
    TGAEvent::TrackCommonEvent("rate_show");
    // The name is logged at error level although the event was delivered, so such a line is no
    // sign of a failure.
    EXPECT_TRUE(log.Contains(LogType::Error, "eventName: rate_show"));
}

TEST(TGAEventTest, NothingIsSentWithoutTheAnalyticsModule) {
    ScopedLogCapture log;
    // Registered under a near miss of the name, to show that the sender looks for the exact class
    // name and does not settle for another.
    RecordingAnalytics elsewhere("Analytics");
    ASSERT_FALSE(MethodRegistry::HasClass(AnalyticsContract::kClassName));
    for (const Report& report : kReports) {
        report.send();
    }
    EXPECT_TRUE(elsewhere.calls.empty());
    // The event name is logged even when there is no module to send to.
    EXPECT_TRUE(log.Contains(LogType::Error, "eventName: first_open"));
}

TEST(TGAEventTest, FloatsAreWrittenAsTheirShortestText) {
    struct Case {
        float value;
        const char* json;
    };
    // Widened to double, 0.1f would print as 0.10000000149..., so the text must be the shortest
    // that gives the same float back. Whole numbers keep ".0", and 16777216 is 2^24, where floats
    // stop holding every integer.
    for (const Case& c :
         {Case{0.1f, R"({"v":0.1})"}, Case{2.0f, R"({"v":2.0})"}, Case{-1.25f, R"({"v":-1.25})"},
          Case{1e-7f, R"({"v":1e-07})"}, Case{16777216.0f, R"({"v":16777216.0})"}}) {
        PropertySet set;
        set.Set("v", c.value);
        EXPECT_EQ(set.ToJson(), c.json) << c.value;
    }
}

TEST(TGAEventTest, PropertySetKeepsFirstPositionWhenAKeyIsSetAgain) {
    PropertySet set;
    // Setting b again replaces 1 with "two", even with another type, but leaves b ahead of a.
    set.Set("b", 1).Set("a", true).Set("b", "two");
    EXPECT_EQ(set.ToJson(), R"({"b":"two","a":true})");
    EXPECT_EQ(PropertySet().ToJson(), "{}");
    // No set at all gives null, whereas an empty set gives {}.
    EXPECT_EQ(PropertySet::ToJson(nullptr), "null");
}

} // namespace
