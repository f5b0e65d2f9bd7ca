/*
 * Checks the address first, then passes it to the installed opener if there is one and otherwise
 * to SDL_OpenURL; a refused address reaches neither.
 */
#include "platform/device/UrlOpener.h"

#include "platform/core/Debug.h"

#include <SDL.h>

#include <algorithm>

UrlOpener::Opener& UrlOpener::opener() {
    // Built on first use, so SetOpener may run before other static objects are ready.
    static Opener current;
    return current;
}

void UrlOpener::SetOpener(Opener opener_) {
    opener() = std::move(opener_);
}

bool UrlOpener::IsWebAddress(const std::string& url) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0) {
            // Control characters and spaces have no place in an address handed to a browser.
            return std::none_of(url.begin(), url.end(),
                                [](unsigned char c) { return c <= ' ' || c == 0x7f; });
        }
    }
    return false;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Debug::LogWarning("UrlOpener: refused to open \"" + url + "\": not a web address");
        return false;
    }
    Debug::Log("UrlOpener: opening " + url);
    if (const Opener& custom = opener()) {
        return custom(url);
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Debug::LogWarning("UrlOpener: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}
