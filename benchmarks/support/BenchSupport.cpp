/*
 * Sets up SDL and the renderer on the first call; a static flag makes later calls return at once.
 */
#include "BenchSupport.h"

#include "platform/core/Debug.h"
#include "platform/render/RenderSystem.h"

#include <SDL.h>

void StartHeadless() {
    static bool started = false;
    if (started) {
        return;
    }
    // The final 0 keeps a driver already set in the environment. Both variables must be in place
    // before SDL_Init reads them.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    Debug::SetConsoleEnabled(false);
    RenderSystem::Instance().InitHeadless(1080, 1920);
    started = true;
}
