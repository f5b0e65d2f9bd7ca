// The stand-in for the Android side that hosts the game: the engine's player class with
// its current activity and application context, and the maker's player activity
// (com.vornic.qarn.PlayerActivity: crash reports, saving to the album and gallery,
// sharing from the gallery). Saves and shares copy the file (DesktopMediaStore) and
// answer "0" (done) or "2" (failed) to the object and method the game named.
#pragma once

#include "platform/android/AndroidValue.h"

#include <memory>
#include <string>

class AndroidInstance;
class DesktopSdk;

class DesktopPlayerHost {
  public:
    static constexpr const char* kPlayerActivityClass = "com.vornic.qarn.PlayerActivity";
    static constexpr const char* kActivityClass = "android.app.Activity";
    static constexpr const char* kContextClass = "android.app.Application";
    static constexpr const char* kSaved = "0";
    static constexpr const char* kFailed = "2";

    explicit DesktopPlayerHost(DesktopSdk& sdk);

    void RegisterClasses();

    const std::shared_ptr<AndroidInstance>& activity() const { return activity_; }
    const std::shared_ptr<AndroidInstance>& context() const { return context_; }

    // Copies the file into the folder and answers gameObjectName.gameFuncName.
    void CopyAndAnswer(const AndroidArgs& args, const std::string& folder, const std::string& fileName,
                       bool allowed) const;

  private:
    std::shared_ptr<AndroidInstance> MakePlayerActivity() const;

    DesktopSdk& sdk_;
    std::shared_ptr<AndroidInstance> context_;
    std::shared_ptr<AndroidInstance> activity_;
};
