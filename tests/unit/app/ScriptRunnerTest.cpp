/*
 * Checks script parsing and script running separately from the real program. Parse turns text into
 * commands, or gives a result that tests false and puts the reason in the error string. Run then
 * plays the commands against RecordingHost, which keeps touches, keys, text and screenshots in one
 * list, so a test compares their order and coordinates together. Run returns 0 on success and 1
 * when a command fails, naming the script line in the error.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

namespace {
// Records what the script asked of the program.
class RecordingHost : public ScriptHost {
  public:
    std::vector<std::string> calls;
    int frames = 0;
    std::vector<std::string> logLines;

    // Frames go into a total and not into calls, so a test can check how long a script ran but not
    // where between the touches the frames fell.
    void RunFrames(int n) override { frames += n; }
    void TouchDown(int f, Vector2 p) override { calls.push_back(Fmt("down", f, p)); }
    void TouchMove(int f, Vector2 p) override { calls.push_back(Fmt("move", f, p)); }
    void TouchUp(int f, Vector2 p) override { calls.push_back(Fmt("up", f, p)); }
    void Scroll(Vector2, float) override {}
    void Key(const std::string& name) override { calls.push_back("key " + name); }
    void Text(const std::string& t) override { calls.push_back("text " + t); }
    bool Screenshot(const std::string& path) override {
        calls.push_back("shot " + path);
        return true;
    }
    bool DumpPrefs(const std::string&) override { return true; }
    bool DumpUi(const std::string&) override { return true; }
    bool DumpState(const std::string&) override { return true; }
    bool FindObjectCentre(const std::string& path, Vector2& centre) override {
        // The centre is filled in even for an unknown path, so the return value alone tells the
        // caller whether the object was found.
        centre = {50, 60};
        return path == "Canvas/Button";
    }
    bool LogContains(const std::string& text) override {
        for (const auto& l : logLines) {
            if (l.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

  private:
    static std::string Fmt(const char* what, int f, Vector2 p) {
        return std::string(what) + " " + std::to_string(f) + " " + std::to_string(static_cast<int>(p.x)) +
               "," + std::to_string(static_cast<int>(p.y));
    }
};
} // namespace

TEST(ScriptRunner, RejectsBadLinesNamingTheLine) {
    struct Case {
        const char* script;
        const char* fragment;
    };
    const Case cases[] = {
        {"frames 2\nfly 1 2\n", "line 2: unknown command 'fly'"},
        {"tap 10\n", "line 1: tap takes 2 argument(s), got 1"},
        {"# comment\n\nframes -3\n", "line 3: '-3' is not a valid number"},
        {"wait nan\n", "line 1: 'nan' is not a valid number"},
        {"drag 1 2 3 4\n", "line 1: drag takes 5 argument(s)"},
        {"screenshot\n", "line 1: screenshot needs an argument"},
        {"frames 1 2\n", "line 1: frames takes 1 argument(s), got 2"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptRunner::Parse(c.script, error)) << c.script;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.script << " gave: " << error;
    }
}

TEST(ScriptRunner, RunsCommandsInOrder) {
    std::string error;
    auto commands = ScriptRunner::Parse("frames 3  # three frames\n"
                                        "wait 0.5\n"
                                        "tap 10 20\n"
                                        "drag 0 0 30 0 0.05\n"
                                        "text hello world\n"
                                        "screenshot out dir/a.png\n",
                                        error);
    ASSERT_TRUE(commands) << error;
    RecordingHost host;
    EXPECT_EQ(ScriptRunner::Run(*commands, host, error), 0);
    // The drag covers 30 pixels in 0.05 s, which is 3 frames at 60 per second, so it moves 10
    // pixels a frame and lifts where it ended.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"down 0 10,20", "up 0 10,20", "down 0 0,0", "move 0 10,0",
                                                    "move 0 20,0", "move 0 30,0", "up 0 30,0",
                                                    "text hello world", "shot out dir/a.png"}));
    // 3 + 30 + tap 2 + drag (1 + 3 + 1) + text 1
    EXPECT_EQ(host.frames, 3 + 30 + 2 + 5 + 1);
}

TEST(ScriptRunner, PinchSpreadsTwoFingersAboutTheCentre) {
    std::string error;
    auto commands = ScriptRunner::Parse("pinch 500 400 2 0.05\n", error);
    ASSERT_TRUE(commands) << error;
    RecordingHost host;
    ASSERT_EQ(ScriptRunner::Run(*commands, host, error), 0);
    // Factor 2 doubles the spread: the fingers start 100 pixels either side of x = 500 and end 200
    // either side, at 300 and 700.
    EXPECT_EQ(host.calls.front(), "down 1 400,400");
    EXPECT_EQ(host.calls[1], "down 2 600,400");
    EXPECT_EQ(host.calls[host.calls.size() - 2], "up 1 300,400");
    EXPECT_EQ(host.calls.back(), "up 2 700,400");
}

TEST(ScriptRunner, TapObjectTapsItsCentreOrFails) {
    std::string error;
    auto commands = ScriptRunner::Parse("tap-object Canvas/Button\ntap-object Canvas/Missing\n", error);
    ASSERT_TRUE(commands) << error;
    RecordingHost host;
    EXPECT_EQ(ScriptRunner::Run(*commands, host, error), 1);
    // Objects are looked up while the script runs, so the first tap has already reached the host
    // when the second command fails.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"down 0 50,60", "up 0 50,60"}));
    EXPECT_NE(error.find("line 2: no active object Canvas/Missing"), std::string::npos) << error;
}

TEST(ScriptRunner, ExpectLogFailsWithExitOne) {
    std::string error;
    auto commands = ScriptRunner::Parse("expect-log 游戏开始初始化\nexpect-log missing line\n", error);
    ASSERT_TRUE(commands);
    RecordingHost host;
    host.logLines = {"[log] 游戏开始初始化"};
    EXPECT_EQ(ScriptRunner::Run(*commands, host, error), 1);
    EXPECT_NE(error.find("line 2"), std::string::npos);
}
