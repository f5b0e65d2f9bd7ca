/*
 * Plays a timeline parsed from JSON on a small object tree and checks what its tracks do to the
 * objects. The fixture builds the tree and gives the director its asset and a signal receiver; the
 * tests then call Play and advance the engine by fixed frames. Signals end up in one list of
 * words, which shows both what fired and in which order. The last test needs no scene and hands
 * unusable documents to the parser.
 */
#include "platform/timeline/PlayableDirector.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// A hint shown from 1 s to 3 s that fades in over 0.5 s while its hand moves right, and
// signals at 0, 1 and 2 s.
const char* kTimeline = R"({
  "tracks": [
    {"kind": "activation", "target": "Hint", "clips": [[1, 3]]},
    {"kind": "fade", "target": "Hint", "keys": [[1, 0], [1.5, 1]]},
    {"kind": "move", "target": "Hint/Hand", "keys": [[1, 0, 10], [2, 100, 30]]},
    {"kind": "signal", "signals": [{"time": 2, "method": "Say", "argument": "two"},
                                   {"time": 0, "method": "Say", "argument": "zero"},
                                   {"time": 1, "method": "Say", "argument": "one"}]},
    {"kind": "sparkle", "target": "Hint"}
  ]
})";

// The tree matches the target paths in the timeline: Hint lies under Root, which carries the
// director, and Hand lies under Hint. The log capture is a member, so it is already in place when
// SetUp parses the asset and the warning about the unknown track is written.
class PlayableDirectorTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::CreateWith<RectTransform>("Root");
        hint = GameObject::CreateWith<RectTransform>("Hint", root->transform());
        hint->AddComponent<CanvasGroup>();
        // Hidden at the start, so that a hint seen active later was switched on by the timeline.
        hint->SetActive(false);
        hand = static_cast<RectTransform*>(
            GameObject::CreateWith<RectTransform>("Hand", hint->transform())->transform());
        hand->gameObject()->AddComponent<Image>();
        director = root->AddComponent<PlayableDirector>();
        std::optional<TimelineAsset> asset = TimelineAsset::Parse(kTimeline, "test");
        ASSERT_TRUE(asset);
        director->playableAsset = std::make_shared<const TimelineAsset>(*asset);
        director->SetReceiver("Say", [this](const std::string& word) { said.push_back(word); });
    }
    float Alpha() const { return hint->GetComponent<CanvasGroup>()->alpha(); }

    ScopedLogCapture log;
    GameObject* hint = nullptr;
    RectTransform* hand = nullptr;
    PlayableDirector* director = nullptr;
    std::vector<std::string> said;
};
} // namespace

TEST_F(PlayableDirectorTest, TracksSetTheirValuesAndSignalsFireInTimeOrder) {
    EXPECT_TRUE(log.Contains(LogType::Warning, "unknown kind \"sparkle\"")) << "the other tracks are kept";
    // The activation clip ends at 3 s, after the last key and the last signal at 2 s, so it sets
    // the length.
    EXPECT_DOUBLE_EQ(director->playableAsset->duration, 3.0);
    director->Play();
    EXPECT_EQ(said, std::vector<std::string>{"zero"}) << "a signal at the initial time fires at once";
    EXPECT_FALSE(hint->activeSelf());

    // At 1.5 s the fade is at its last key and the move is halfway between its two: x = 0 + 0.5 *
    // 100 = 50 and y = 10 + 0.5 * 20 = 20.
    Step(75, 0.02); // 1.5 s
    EXPECT_EQ(said, (std::vector<std::string>{"zero", "one"}));
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(hand->anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(hand->anchoredPosition().y, 20.0f, 1e-3f);

    // Two more seconds would lead to 3.5 s; the time is held at the duration instead.
    Step(100, 0.02); // past the end at 3 s
    EXPECT_EQ(said, (std::vector<std::string>{"zero", "one", "two"}));
    EXPECT_FALSE(director->isPlaying()) << "the end holds and stops";
    EXPECT_DOUBLE_EQ(director->time(), 3.0);
    EXPECT_EQ(hand->anchoredPosition().x, 100.0f) << "the last key holds";
    EXPECT_FALSE(hint->activeSelf()) << "the clip is over";
}

TEST_F(PlayableDirectorTest, AReceiverThatRestartsThePlayerEndsTheFramesSignals) {
    // "one" jumps back to 0.5 s: "two" never comes, and "one" fires again each loop.
    director->SetReceiver("Say", [this](const std::string& word) {
        said.push_back(word);
        if (word == "one") {
            // The restart happens inside the receiver, while the director is still handing out
            // signals, so it must cope with its time and state changing under it.
            director->Stop();
            director->initialTime = 0.5;
            director->Play();
        }
    });
    director->Play();
    Step(150, 0.02); // 3 s: loops at 1 s, 1.5 s, ...
    EXPECT_TRUE(director->isPlaying());
    EXPECT_LT(director->time(), 1.0);
    EXPECT_EQ(std::count(said.begin(), said.end(), "two"), 0);
    // The first "one" comes after 1 s and the others about 0.5 s apart. Even if each loop takes 26
    // frames instead of 25, the 150 frames hold four.
    EXPECT_GE(std::count(said.begin(), said.end(), "one"), 4);
}

TEST_F(PlayableDirectorTest, StopHidesTheShownObjectsAndStartingLaterSkipsEarlierSignals) {
    // 1.2 s lies inside the clip from 1 to 3 s, so the hint shows as soon as Play is called, while
    // the signals at 0 and 1 s are already past.
    director->initialTime = 1.2;
    director->Play();
    EXPECT_EQ(said, std::vector<std::string>{}) << "signals before the initial time never fire";
    EXPECT_TRUE(hint->activeSelf());
    director->Stop();
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(director->isPlaying());
    // Two seconds from 1.2 s would pass the signal at 2 s if the director were still running.
    Step(100, 0.02);
    EXPECT_EQ(said, std::vector<std::string>{});
}

TEST(TimelineAsset, ADocumentWithoutTracksIsRefused) {
    ScopedLogCapture log;
    // The texts include a root that is an array, tracks that are a number and text that is not
    // JSON; each must give no asset.
    for (const char* text : {"", "[1, 2]", "{\"tracks\": 3}", "{not json"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TimelineAsset::Parse(text, "broken"));
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "\"broken\" is not a timeline"));
}
