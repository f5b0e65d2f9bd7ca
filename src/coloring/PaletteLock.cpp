/*
 * Keeps the unlocked pages as an integer list in PlayerPrefs, one list per playing id. PageUsable
 * looks in the list of the stored current id, while Unlock writes to the id it is given, so an
 * unlock counts only while both are the same.
 */
#include "coloring/PaletteLock.h"

#include "data/AndroidConfig.h"
#include "data/StoredKeys.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PlayerPrefsX.h"

#include <algorithm>

bool PaletteLock::PageUsable(int pageIndex) {
    if (!AndroidConfig::ShouldShowADS() || pageIndex == 0 || pageIndex == 1) {
        return true;
    }
    std::string key = StoredKeys::PicBoard(PlayerPrefs::GetString(StoredKeys::CurrentPlayingId));
    std::vector<int32_t> unlocked = PlayerPrefsX::GetIntArray(key);
    return std::find(unlocked.begin(), unlocked.end(), pageIndex) != unlocked.end();
}

void PaletteLock::Unlock(const std::string& playingId, int pageIndex) {
    std::string key = StoredKeys::PicBoard(playingId);
    std::vector<int32_t> unlocked = PlayerPrefsX::GetIntArray(key);
    // Unlocking a page twice appends it twice, which the search in PageUsable does not mind.
    unlocked.push_back(pageIndex);
    PlayerPrefsX::SetIntArray(key, unlocked);
}
