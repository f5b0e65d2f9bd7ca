// The command line of the fennick program.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ProgramOptions {
    bool headless = false;
    std::string dataDir;
    std::string assetsDir;
    std::string lang;
    int width = 540;
    int height = 960;
    float safeAreaTop = 0.0f;
    std::string scene = "consent"; // the first scene of a launch
    std::string scriptFile;
    std::string screenshot;
    int frames = -1; // headless: frames to run before the screenshot; window: unlimited
    std::string server;
    std::vector<std::pair<std::string, std::string>> sdk;
    std::string picture;
    bool painted = false;
    std::string record;
    bool showHelp = false;

    // Parses argv; on a bad option returns nullopt and sets `error`.
    static std::optional<ProgramOptions> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};
