// Stored settings: encoding and decoding a large colour array (a picture's progress) and
// saving many changed keys in one transaction.
#include "platform/core/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PlayerPrefsX.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {
// Both the length of the colour array and the number of keys changed per save, so each benchmark's
// item rate is per colour or per key.
constexpr int kEntries = 5000;

std::vector<Color> SomeColors() {
    // A fixed seed keeps the encoded data the same from run to run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> channel(0.0f, 1.0f);
    std::vector<Color> colors(kEntries);
    for (Color& c : colors) {
        c = {channel(random), channel(random), channel(random), 1.0f};
    }
    return colors;
}

// A folder of its own under the temp folder, removed afterwards.
class ScratchFolder {
  public:
    // The random suffix keeps runs from sharing a folder; path_ is set before the body creates it.
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("fennick-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
} // namespace

static void BM_EncodeColorArray(benchmark::State& state) {
    // Closes a database that an earlier benchmark may have left open, so the array is not set with
    // one in use.
    PlayerPrefs::Close();
    std::vector<Color> colors = SomeColors();
    for (auto _ : state) {
        // The same key is overwritten each time, so the number of stored entries does not grow
        // with the iterations.
        PlayerPrefsX::SetColorArray("rose-202104271005301234_ColorArr", colors);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    PlayerPrefs::Close();
}
BENCHMARK(BM_EncodeColorArray)->Unit(benchmark::kMicrosecond);

static void BM_DecodeColorArray(benchmark::State& state) {
    PlayerPrefs::Close();
    // Stored once outside the loop, under the key that is read back below, so only the decoding is
    // timed.
    PlayerPrefsX::SetColorArray("rose-202104271005301234_ColorArr", SomeColors());
    for (auto _ : state) {
        std::vector<Color> colors = PlayerPrefsX::GetColorArray("rose-202104271005301234_ColorArr");
        benchmark::DoNotOptimize(colors.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    PlayerPrefs::Close();
}
BENCHMARK(BM_DecodeColorArray)->Unit(benchmark::kMicrosecond);

static void BM_SaveChangedKeys(benchmark::State& state) {
    // Declared before the database is opened, and its destructor deletes the folder with
    // everything in it when the function returns.
    ScratchFolder folder;
    Debug::SetConsoleEnabled(false);
    if (!PlayerPrefs::Open((folder.path() / "prefs.db").string())) {
        state.SkipWithError("cannot open the settings database");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kEntries; ++i) {
        keys.push_back("PicState_" + std::to_string(i));
    }
    int round = 0;
    for (auto _ : state) {
        // Setting the keys is left out of the measured time, which then covers Save alone.
        state.PauseTiming();
        ++round;
        for (const std::string& key : keys) {
            // The round number makes every value differ from the last save: "unlocked-1" becomes
            // "unlocked-2". With a constant value, later rounds would have no real change to
            // write.
            PlayerPrefs::SetString(key, "unlocked-" + std::to_string(round));
        }
        state.ResumeTiming();
        if (!PlayerPrefs::Save()) {
            state.SkipWithError("save failed");
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    // The database is closed before the scratch folder that holds its file is removed.
    PlayerPrefs::Close();
    Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_SaveChangedKeys)->Unit(benchmark::kMillisecond);
