// Opens a web address in the device's browser (SDL_OpenURL). Only http and https
// addresses are opened; anything else is refused with a warning. Tests and headless runs
// put an opener of their own in place, which then gets every address instead of the browser.
#pragma once

#include <functional>
#include <string>

class UrlOpener {
  public:
    // Returns whether the address was handed on.
    using Opener = std::function<bool(const std::string& url)>;

    // False (with a warning) for an address that is not http(s) or that could not be opened.
    static bool Open(const std::string& url);
    // An empty opener restores the browser.
    static void SetOpener(Opener opener);
    static bool IsWebAddress(const std::string& url);

  private:
    static Opener& opener();
};
