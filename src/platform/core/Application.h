// Application-wide settings and state: the target frame rate, the platform, quitting.
#pragma once

#include <string>

// isMobilePlatform counts every value except LinuxPlayer as mobile, so a new desktop value needs a
// change there.
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// Holds its settings in inline static members, so the whole program shares one copy and needs no
// instance.
class Application {
  public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static RuntimePlatform platform() { return platform_; }
    static void setPlatform(RuntimePlatform p) { platform_ = p; }
    static bool isMobilePlatform() { return platform_ != RuntimePlatform::LinuxPlayer; }
    static const std::string& version() { return version_; }
    static void setVersion(std::string v) { version_ = std::move(v); }

    // Asks the program to end after the current frame.
    static void Quit() { quitRequested_ = true; }
    // Stays true until ResetQuit, so a program that starts another run in the same process must
    // reset it first.
    static bool quitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

  private:
    static inline int targetFrameRate_ = -1;
    static inline RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    static inline std::string version_ = "1.0.0";
    static inline bool quitRequested_ = false;
};
