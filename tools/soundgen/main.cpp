// soundgen: writes the game's sounds as 16-bit PCM mono WAV files at 22050 Hz.
//
//   soundgen [--out DIR]
//
// The sounds are built from plain tones and envelopes with no randomness, so every run
// writes the same files.
#include "Sounds.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace soundgen;

int main(int argc, char** argv) {
    std::filesystem::path out = "assets/Resources/sounds";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: soundgen [--out DIR]\n");
            return 2;
        }
    }
    std::filesystem::create_directories(out);
    const struct {
        const char* name;
        Wave (*make)();
    } sounds[] = {
        {"button", Sounds::Button},
        {"changePalette", Sounds::ChangePalette},
        {"chooseColor", Sounds::ChooseColor},
        {"chooseTab", Sounds::ChooseTab},
        {"setColor", Sounds::SetColor},
        {"finish", Sounds::Finish},
        {"bgm", Sounds::Music},
    };
    bool ok = true;
    for (const auto& sound : sounds) {
        const Wave wave = sound.make();
        const std::filesystem::path path = out / (std::string(sound.name) + ".wav");
        const bool saved = wave.Save(path.string());
        std::printf("%-14s %6.2f s  peak %.2f  %s\n", sound.name, wave.Seconds(), wave.Peak(),
                    saved ? "written" : "FAILED");
        ok = ok && saved;
    }
    return ok ? 0 : 1;
}
