/*
 * Turns the command line into a ProgramOptions value. Parse walks argv once: flags are set
 * directly, and an option with a value is looked up in a table whose setter both checks and stores
 * the word after it. The first problem ends the parse with a message and no result. The small
 * number parsers are strict, so text left over after a number is an error.
 */
#include "app/ProgramOptions.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace {
// The whole text has to be one number: 12 passes, while 12px, an empty text and a value too big
// for int fail. A minus sign is accepted, so callers check the range.
bool ParseInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Splits at the first x, so 540x960 gives 540 and 960, while 540x960x2 fails because its second
// half is not a number. Both sides must be 1 to 8192.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    return ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 &&
           h <= 8192;
}
// Splits at the first equals sign: url=a=b is key url with value a=b, and channel= has an empty
// value. An empty key is refused.
bool AddSdkSetting(ProgramOptions& p, const std::string& v) {
    size_t eq = v.find('=');
    if (eq == std::string::npos || eq == 0) {
        return false;
    }
    p.sdk.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    return true;
}
} // namespace

const char* ProgramOptions::Usage() {
    return "usage: fennick [--headless] [--data-dir DIR] [--assets DIR] [--lang en|zh] [--size WxH]\n"
           "               [--safe-area-top PX] [--scene NAME] [--script FILE] [--screenshot FILE.png]\n"
           "               [--frames N] [--server URL] [--sdk KEY=VALUE...]... [--picture FILE.svg]\n"
           "               [--painted] [--record NAME]\n";
}

std::optional<ProgramOptions> ProgramOptions::Parse(int argc, char** argv, std::string& error) {
    ProgramOptions o;
    using Setter = std::function<bool(ProgramOptions&, const std::string&)>;
    // Options that take a value.
    const std::map<std::string, Setter> valued = {
        {"--data-dir",
         [](ProgramOptions& p, const std::string& v) {
             p.dataDir = v;
             return true;
         }},
        {"--assets",
         [](ProgramOptions& p, const std::string& v) {
             p.assetsDir = v;
             return true;
         }},
        {"--lang",
         [](ProgramOptions& p, const std::string& v) {
             // Stored before it is checked; Parse drops the whole object when a setter returns
             // false, so the bad value goes nowhere.
             p.lang = v;
             return v == "en" || v == "zh";
         }},
        {"--size", [](ProgramOptions& p, const std::string& v) { return ParseSize(v, p.width, p.height); }},
        {"--safe-area-top",
         [](ProgramOptions& p, const std::string& v) {
             int px = 0;
             bool ok = ParseInt(v, px) && px >= 0;
             p.safeAreaTop = static_cast<float>(px);
             return ok;
         }},
        {"--scene",
         [](ProgramOptions& p, const std::string& v) {
             p.scene = v;
             return !v.empty();
         }},
        {"--script",
         [](ProgramOptions& p, const std::string& v) {
             p.scriptFile = v;
             return true;
         }},
        {"--screenshot",
         [](ProgramOptions& p, const std::string& v) {
             p.screenshot = v;
             return true;
         }},
        {"--frames",
         [](ProgramOptions& p, const std::string& v) { return ParseInt(v, p.frames) && p.frames >= 0; }},
        {"--server",
         [](ProgramOptions& p, const std::string& v) {
             p.server = v;
             return true;
         }},
        {"--sdk", AddSdkSetting},
        {"--picture",
         [](ProgramOptions& p, const std::string& v) {
             p.picture = v;
             return true;
         }},
        {"--record",
         [](ProgramOptions& p, const std::string& v) {
             p.record = v;
             return !v.empty();
         }},
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--painted") {
            o.painted = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help does not end the parse, so a bad option after it is still reported.
            o.showHelp = true;
        } else if (auto it = valued.find(arg); it != valued.end()) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            std::string value = argv[++i];
            if (!it->second(o, value)) {
                error = "bad value for " + arg + ": " + value;
                return std::nullopt;
            }
            // --sdk takes further KEY=VALUE words too: --sdk channel=Vivo version=1.0.3.
            while (arg == "--sdk" && i + 1 < argc && !std::string(argv[i + 1]).starts_with("--") &&
                   AddSdkSetting(o, argv[i + 1])) {
                // The loop's condition has already stored this word, so only the index moves. A
                // word with no equals sign ends the loop and is then read as an option: --sdk a=1
                // foo fails with unknown option: foo.
                ++i;
            }
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    return o;
}
