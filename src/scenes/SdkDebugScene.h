// The "sdk-debug" scene: the SDK debug panel on a plain screen, with ads switched on so
// that every path of the desktop stand-in can be watched.
#pragma once

class SdkDebugScene {
  public:
    static constexpr const char* kName = "sdk-debug";
    static void Build();
};
