/*
 * Plays a text script against the running program. Parse turns the lines into checked
 * ScriptCommands, and Run then carries them out in order through the ScriptHost it is given. Both
 * look names up in one table, where an entry holds the kind and number of arguments as well as the
 * code to run; that code therefore reads its arguments without counting them. Touch commands run
 * frames between their steps, so that a press, its moves and its release fall in different frames.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>
#include <sstream>
#include <thread>

namespace {
// How a command's arguments are read: numbers, one word each, or the rest of the line.
enum class Args { None, Ints, Floats, Word, Rest };

// A command's run returns false to stop the script and sets error first. For Rest, count is not
// read: the rest of the line is the one argument and is never empty.
struct CommandSpec {
    const char* name;
    Args args;
    size_t count; // for Ints, Floats and Word
    std::function<bool(ScriptHost&, const ScriptCommand&, std::string& error)> run;
};

float F(const std::string& s) {
    return std::stof(s);
}
int I(const std::string& s) {
    return std::stoi(s);
}

// Touch down, move in steps of one frame over `seconds`, and up.
void Drag(ScriptHost& host, Vector2 from, Vector2 to, float seconds) {
    // At least one step, so a drag of 0 seconds still arrives and the division below has no zero.
    // Half a second at 60 frames per second is 30 steps, and step 15 is halfway; the press and the
    // release add a frame each, 32 in all.
    int frames = std::max(1, static_cast<int>(std::lround(seconds * ScriptRunner::kFramesPerSecond)));
    host.TouchDown(0, from);
    host.RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
        host.TouchMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        host.RunFrames(1);
    }
    host.TouchUp(0, to);
    host.RunFrames(1);
}

// Two fingers about a centre, spreading from kPinchStart pixels apart to `scale` times
// that over `seconds`, then lifted.
constexpr float kPinchStart = 200.0f;

void Pinch(ScriptHost& host, Vector2 centre, float scale, float seconds) {
    int frames = std::max(1, static_cast<int>(std::lround(seconds * ScriptRunner::kFramesPerSecond)));
    // Places fingers 1 and 2 level with each other, half the spread to each side: about x = 270 a
    // spread of 200 puts them at 170 and 370.
    auto fingers = [&](float spread, auto touch) {
        touch(1, centre - Vector2{spread * 0.5f, 0.0f});
        touch(2, centre + Vector2{spread * 0.5f, 0.0f});
    };
    fingers(kPinchStart, [&](int f, Vector2 p) { host.TouchDown(f, p); });
    host.RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        // Changes evenly from the start to scale times it: for a scale of 2, halfway gives 200 *
        // 1.5 = 300 pixels and the end 400. A scale below 1 brings the fingers together.
        float spread = kPinchStart * (1.0f + (scale - 1.0f) * t);
        fingers(spread, [&](int f, Vector2 p) { host.TouchMove(f, p); });
        host.RunFrames(1);
    }
    fingers(kPinchStart * scale, [&](int f, Vector2 p) { host.TouchUp(f, p); });
    host.RunFrames(1);
}

const std::vector<CommandSpec>& Commands() {
    // Built once on first use and not changed afterwards, so pointers that FindSpec returns into
    // it stay valid.
    static const std::vector<CommandSpec> commands = {
        {"frames", Args::Ints, 1,
         [](ScriptHost& h, const ScriptCommand& c, std::string&) {
             h.RunFrames(I(c.args[0]));
             return true;
         }},
        {"wait", Args::Floats, 1,
         [](ScriptHost& h, const ScriptCommand& c, std::string&) {
             // Seconds of virtual time, rounded to whole frames: 0.5 becomes 30, and 0.001 becomes
             // none.
             h.RunFrames(static_cast<int>(std::lround(F(c.args[0]) * ScriptRunner::kFramesPerSecond)));
             return true;
         }},
        {"tap", Args::Floats, 2,
         [](ScriptHost& h, const ScriptCommand& c, std::string&) {
             Vector2 p{F(c.args[0]), F(c.args[1])};
             h.TouchDown(0, p);
             h.RunFrames(1);
             h.TouchUp(0, p);
             h.RunFrames(1);
             return true;
         }},
        {"drag", Args::Floats, 5,
         [](ScriptHost& h, const ScriptCommand& c, std::string&) {
             Drag(h, {F(c.args[0]), F(c.args[1])}, {F(c.args[2]), F(c.args[3])}, F(c.args[4]));
             return true;
         }},
        {"pinch", Args::Floats, 4,
         [](ScriptHost& h, const ScriptCommand& c, std::string&) {
             Pinch(h, {F(c.args[0]), F(c.args[1])}, F(c.args[2]), F(c.args[3]));
             return true;
         }},
        {"key", Args::Word, 1,
         [](ScriptHost& h, const ScriptCommand& c, std::string&) {
             h.Key(c.args[0]);
             h.RunFrames(1);
             return true;
         }},
        {"text", Args::Rest, 0,
         [](ScriptHost& h, const ScriptCommand& c, std::string&) {
             h.Text(c.args[0]);
             h.RunFrames(1);
             return true;
         }},
        {"screenshot", Args::Rest, 0,
         [](ScriptHost& h, const ScriptCommand& c, std::string& error) {
             if (!h.Screenshot(c.args[0])) {
                 error = "line " + std::to_string(c.line) + ": could not write " + c.args[0];
                 return false;
             }
             return true;
         }},
        {"dump-prefs", Args::Rest, 0,
         [](ScriptHost& h, const ScriptCommand& c, std::string& error) {
             if (!h.DumpPrefs(c.args[0])) {
                 error = "line " + std::to_string(c.line) + ": could not write " + c.args[0];
                 return false;
             }
             return true;
         }},
        {"dump-ui", Args::Rest, 0,
         [](ScriptHost& h, const ScriptCommand& c, std::string& error) {
             if (!h.DumpUi(c.args[0])) {
                 error = "line " + std::to_string(c.line) + ": could not write " + c.args[0];
                 return false;
             }
             return true;
         }},
        {"dump-state", Args::Rest, 0,
         [](ScriptHost& h, const ScriptCommand& c, std::string& error) {
             if (!h.DumpState(c.args[0])) {
                 error = "line " + std::to_string(c.line) + ": could not write " + c.args[0];
                 return false;
             }
             return true;
         }},
        {"tap-object", Args::Rest, 0,
         [](ScriptHost& h, const ScriptCommand& c, std::string& error) {
             // The place is looked up once, before the press, so a moving object is not followed.
             Vector2 centre;
             if (!h.FindObjectCentre(c.args[0], centre)) {
                 error = "line " + std::to_string(c.line) + ": no active object " + c.args[0];
                 return false;
             }
             h.TouchDown(0, centre);
             h.RunFrames(1);
             h.TouchUp(0, centre);
             h.RunFrames(1);
             return true;
         }},
        {"expect-log", Args::Rest, 0,
         [](ScriptHost& h, const ScriptCommand& c, std::string& error) {
             // Looks once, at the lines written so far; await-log is the one that waits.
             if (!h.LogContains(c.args[0])) {
                 error = "line " + std::to_string(c.line) + ": no log line contains \"" + c.args[0] + "\"";
                 return false;
             }
             return true;
         }},
        // Runs frames until a log line contains the text, giving web requests real time
        // to answer between frames; fails after kAwaitLogSeconds of real time.
        {"await-log", Args::Rest, 0,
         [](ScriptHost& h, const ScriptCommand& c, std::string& error) {
             // A steady clock measures real time, because virtual time moves only with the frames
             // run here and says nothing about how long a request has taken.
             auto deadline =
                 std::chrono::steady_clock::now() + std::chrono::seconds(ScriptRunner::kAwaitLogSeconds);
             while (!h.LogContains(c.args[0])) {
                 if (std::chrono::steady_clock::now() > deadline) {
                     error = "line " + std::to_string(c.line) + ": no log line contained \"" + c.args[0] +
                             "\" within " + std::to_string(ScriptRunner::kAwaitLogSeconds) + " s";
                     return false;
                 }
                 h.RunFrames(1);
                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
             }
             return true;
         }},
    };
    return commands;
}

const CommandSpec* FindSpec(const std::string& name) {
    for (const auto& spec : Commands()) {
        if (name == spec.name) {
            return &spec;
        }
    }
    return nullptr;
}

// The whole text must be the number. Integers must also be zero or more, so -1 and 1.5 are refused
// for frames; other numbers may be negative, but inf and nan, which from_chars accepts, are
// refused.
bool IsNumber(const std::string& s, bool integer) {
    if (s.empty()) {
        return false;
    }
    const char* end = s.data() + s.size();
    if (integer) {
        int v = 0;
        auto [p, ec] = std::from_chars(s.data(), end, v);
        return ec == std::errc() && p == end && v >= 0;
    }
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc() && p == end && std::isfinite(v);
}

std::string Trim(const std::string& s) {
    // The carriage return is trimmed too, since getline leaves it at the end of lines from a file
    // with CRLF endings.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return "";
    }
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits one line into a command; returns an error message, empty when fine.
std::string ParseLine(const std::string& raw, int lineNo, std::optional<ScriptCommand>& out) {
    std::string line = raw;
    // '#' starts a comment, except inside the free text of text/expect-log arguments
    // where it is part of the text only when escaped as "\#".
    std::string cleaned;
    for (size_t i = 0; i < line.size(); ++i) {
        // The escape is tested first, or its # would start a comment. The line "text a\#b # note"
        // comes out as "text a#b", and a backslash before another character is kept.
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '#') {
            cleaned.push_back('#');
            ++i;
        } else if (line[i] == '#') {
            break;
        } else {
            cleaned.push_back(line[i]);
        }
    }
    line = Trim(cleaned);
    // A blank or comment line is no error: out stays empty and Parse skips it.
    if (line.empty()) {
        return "";
    }
    std::string where = "line " + std::to_string(lineNo) + ": ";
    size_t space = line.find_first_of(" \t");
    std::string name = line.substr(0, space);
    // Spaces inside the rest are kept, which free text and file names need; a name standing alone
    // has an empty rest.
    std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
    const CommandSpec* spec = FindSpec(name);
    if (!spec) {
        return where + "unknown command '" + name + "'";
    }
    ScriptCommand cmd{lineNo, name, {}};
    if (spec->args == Args::Rest) {
        if (rest.empty()) {
            return where + name + " needs an argument";
        }
        cmd.args.push_back(rest);
    } else {
        std::istringstream in(rest);
        std::string word;
        while (in >> word) {
            cmd.args.push_back(word);
        }
        if (cmd.args.size() != spec->count) {
            return where + name + " takes " + std::to_string(spec->count) + " argument(s), got " +
                   std::to_string(cmd.args.size());
        }
        for (const auto& a : cmd.args) {
            if ((spec->args == Args::Ints && !IsNumber(a, true)) ||
                (spec->args == Args::Floats && !IsNumber(a, false))) {
                return where + "'" + a + "' is not a valid number for " + name;
            }
        }
    }
    out = std::move(cmd);
    return "";
}
} // namespace

// Stops at the first bad line and returns no commands. A script with nothing but comments gives an
// empty list, which is a success. Blank lines are counted, so the numbers in messages match the
// file.
std::optional<std::vector<ScriptCommand>> ScriptRunner::Parse(const std::string& text, std::string& error) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::optional<ScriptCommand> cmd;
        error = ParseLine(raw, lineNo, cmd);
        if (!error.empty()) {
            return std::nullopt;
        }
        if (cmd) {
            commands.push_back(std::move(*cmd));
        }
    }
    return commands;
}

// The commands must come from Parse, because each name is looked up on the understanding that it
// is in the table. Returns 1 at the first command that fails, with error set, and 0 at the end or
// when a quit cuts the script short.
int ScriptRunner::Run(const std::vector<ScriptCommand>& commands, ScriptHost& host, std::string& error) {
    for (const ScriptCommand& c : commands) {
        if (host.QuitRequested()) {
            break;
        }
        if (!FindSpec(c.name)->run(host, c, error)) {
            return 1;
        }
    }
    return 0;
}
