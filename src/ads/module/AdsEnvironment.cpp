#include "ads/module/AdsEnvironment.h"

#include "platform/audio/AudioSource.h"
#include "platform/storage/PlayerPrefs.h"
#include "settings/AudioController.h"

namespace VNSDK {

namespace {
// Remote-settings defaults before the settings document has been read.
constexpr int kDefaultInterCdTime = 30;
constexpr int kDefaultFirstInitialEndCount = 1;
} // namespace

AdsEnvironment AdsEnvironment::Defaults() {
    AdsEnvironment env;
    env.shouldShowADS = [] { return false; };
    env.interCdTime = [] { return kDefaultInterCdTime; };
    env.firstInitialEndCount = [] { return kDefaultFirstInitialEndCount; };
    env.playerABState = [] { return PlayerPrefs::GetString("PlayerABState", ""); };
    env.ownPictureCount = [] { return 0; };
    env.setMusicMuted = [](bool muted) {
        AudioController* audio = AudioController::Instance();
        if (audio && audio->bgmSouce) {
            // Unmuting after an ad keeps the music off for a player who switched it off.
            audio->bgmSouce->setMute(muted || !audio->GetMusicState());
        }
    };
    return env;
}

AdsEnvironment& AdsEnvironment::Current() {
    static AdsEnvironment current = Defaults();
    return current;
}

} // namespace VNSDK
