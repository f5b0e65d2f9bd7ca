// Runs a script of input and checks, one command a line ('#' starts a comment):
//   frames N | wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 SECONDS | pinch CX CY SCALE SECONDS
//   key NAME | text STRING
//   screenshot FILE.png | dump-prefs FILE.json | dump-ui FILE.json | dump-state FILE.json
//   tap-object PATH
//   expect-log TEXT | await-log TEXT (frames until a log line holds TEXT, in real time)
// The whole script is checked before it runs: an unknown command or a malformed line
// stops with exit code 2 and a message naming the line. A failed check exits with 1.
#pragma once

#include "app/ScriptHost.h"

#include <optional>
#include <string>
#include <vector>

struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

class ScriptRunner {
  public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kAwaitLogSeconds = 30;

    // Parses the script text; nullopt (with the message in `error`) when a line is bad.
    static std::optional<std::vector<ScriptCommand>> Parse(const std::string& text, std::string& error);
    // Runs the commands until they end or the host is asked to quit. Returns the exit code
    // (0, or 1 when a check failed) and the message of a failure in `error`.
    static int Run(const std::vector<ScriptCommand>& commands, ScriptHost& host, std::string& error);
};
