#include "coloring/PaletteLock.h"

#include "coloring/ColoringContract.h"
#include "data/StoredKeys.h"
#include "platform/core/MethodRegistry.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PlayerPrefsX.h"

#include <algorithm>

namespace {
bool AdsSwitchedOn() {
    auto shouldShowAds = MethodRegistry::Find<ColoringContract::FlagFn>(ColoringContract::kAndroidConfig,
                                                                        ColoringContract::kShouldShowADS);
    return shouldShowAds && shouldShowAds();
}
} // namespace

bool PaletteLock::PageUsable(int pageIndex) {
    if (!AdsSwitchedOn() || pageIndex == 0 || pageIndex == 1) {
        return true;
    }
    std::string key = StoredKeys::PicBoard(PlayerPrefs::GetString(StoredKeys::CurrentPlayingId));
    std::vector<int32_t> unlocked = PlayerPrefsX::GetIntArray(key);
    return std::find(unlocked.begin(), unlocked.end(), pageIndex) != unlocked.end();
}

void PaletteLock::Unlock(const std::string& playingId, int pageIndex) {
    std::string key = StoredKeys::PicBoard(playingId);
    std::vector<int32_t> unlocked = PlayerPrefsX::GetIntArray(key);
    unlocked.push_back(pageIndex);
    PlayerPrefsX::SetIntArray(key, unlocked);
}
