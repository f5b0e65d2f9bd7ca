// The stand-in for the SDK's device tools: com.vornic.ads.ApplicationTools (permissions,
// the store page, the OAID, notices) and com.vornic.tools.CommonUtils (channel and
// version names, toasts, native sharing). Answers come from the settings.
#pragma once

class DesktopSdk;
class DesktopPlayerHost;

class DesktopDeviceTools {
  public:
    static constexpr const char* kApplicationToolsClass = "com.vornic.ads.ApplicationTools";
    static constexpr const char* kCommonUtilsClass = "com.vornic.tools.CommonUtils";

    DesktopDeviceTools(DesktopSdk& sdk, DesktopPlayerHost& host) : sdk_(sdk), host_(host) {}

    void RegisterClasses();

  private:
    void RegisterApplicationTools();
    void RegisterCommonUtils();
    void OpenStorePage();

    DesktopSdk& sdk_;
    DesktopPlayerHost& host_;
};
