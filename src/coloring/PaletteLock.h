// Which palette pages the player may paint from: every page while advertisements are
// switched off by the remote settings, pages 0 and 1 always, and a further page once a
// rewarded ad unlocked it for the picture's entry name ("PicBoard_" + "CurrentPlayingId").
#pragma once

#include <string>

class PaletteLock {
  public:
    static bool PageUsable(int pageIndex);
    // Stores page `pageIndex` as unlocked under the entry name `playingId` (appended to
    // its list of unlocks, in unlock order).
    static void Unlock(const std::string& playingId, int pageIndex);
};
