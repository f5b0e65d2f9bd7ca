// The SDK's device tools class com.vornic.tools.CommonUtils: channel and version names,
// toasts and native sharing. Each operation does nothing (or answers "") when the class
// is missing.
#pragma once

#include <string>

namespace VNSDK {

class CommonUtils {
  public:
    static constexpr const char* kClassName = "com.vornic.tools.CommonUtils";

    // The game asks for the key "CHANNEL_NAME". A null answer gives "".
    static std::string GetChannelName(const std::string& channelKey);
    static std::string GetVerName();
    static void ShowToast(const std::string& msg);
    static void ShareNative(const std::string& gameObjectName, const std::string& gameFuncName,
                            const std::string& path, const std::string& title);
};

} // namespace VNSDK
