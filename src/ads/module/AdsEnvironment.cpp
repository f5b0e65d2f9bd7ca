#include "ads/module/AdsEnvironment.h"

#include "platform/audio/AudioSource.h"
#include "settings/AudioController.h"

namespace VNSDK {

AdsEnvironment AdsEnvironment::Defaults() {
    AdsEnvironment env;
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
