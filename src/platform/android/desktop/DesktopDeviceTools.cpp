/*
 * Answers the game's device calls on a desktop with toasts, log lines, file copies and values from
 * the settings. One class mixes static methods with a single shared object reached through
 * getInstance, while the other is purely static. Most handlers capture this and read the settings
 * when they run, so a changed setting shows in the next call, and this object, the SDK and the
 * host must outlive the registered classes.
 */
#include "platform/android/desktop/DesktopDeviceTools.h"

#include "platform/android/AndroidClassDefinition.h"
#include "platform/android/AndroidInstance.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/android/desktop/DesktopMediaStore.h"
#include "platform/android/desktop/DesktopPlayerHost.h"
#include "platform/android/desktop/DesktopSdk.h"
#include "platform/core/Debug.h"

#include <SDL.h>

namespace {
using K = AndroidKind;
} // namespace

void DesktopDeviceTools::RegisterClasses() {
    RegisterApplicationTools();
    RegisterCommonUtils();
}

void DesktopDeviceTools::RegisterApplicationTools() {
    auto tools = std::make_shared<AndroidInstance>(kApplicationToolsClass);
    tools->methods().Add("startAppShop", {}, [this](const AndroidArgs&) {
        OpenStorePage();
        return AndroidValue();
    });
    // Returns nothing at once. The id follows after the delay as an "OaidValue" message, and both
    // the receiver and the id are read from the settings at that later moment, not when the game
    // asked.
    tools->methods().Add("getOaid", {}, [this](const AndroidArgs&) {
        sdk_.After(DesktopSdk::kDeviceAnswerSeconds,
                   [this] { sdk_.Answer(sdk_.settings().stateObject, "OaidValue", sdk_.settings().oaid); });
        return AndroidValue();
    });
    tools->methods().Add("Message", {K::String}, [this](const AndroidArgs& a) {
        sdk_.overlay().ShowToast(a[0].AsString(), sdk_.Now());
        return AndroidValue();
    });

    auto definition = std::make_shared<AndroidClassDefinition>(kApplicationToolsClass);
    definition->AddStaticMethod("getInstance", {},
                                [tools](const AndroidArgs&) { return AndroidValue(tools); });
    // Only logs: no dialog opens and no message goes back to the game from here.
    definition->AddStaticMethod("RequestPermission", {}, [](const AndroidArgs&) {
        Debug::Log("Desktop SDK: permissions granted");
        return AndroidValue();
    });
    AndroidRuntime::Register(definition);
}

void DesktopDeviceTools::RegisterCommonUtils() {
    auto definition = std::make_shared<AndroidClassDefinition>(kCommonUtilsClass);
    definition->AddStaticMethod("getChannelName", {K::Object, K::String},
                                [this](const AndroidArgs&) { return AndroidValue(sdk_.settings().channel); });
    definition->AddStaticMethod("getVerName", {K::Object},
                                [this](const AndroidArgs&) { return AndroidValue(sdk_.settings().version); });
    definition->AddStaticMethod("showToast", {K::Object, K::String}, [this](const AndroidArgs& a) {
        // The text is at index 1, because the first declared parameter is an Object that this
        // handler does not use.
        sdk_.overlay().ShowToast(a[1].AsString(), sdk_.Now());
        return AndroidValue();
    });
    // shareNative(gameObjectName, gameFuncName, context, path, title)
    definition->AddStaticMethod(
        "shareNative", {K::String, K::String, K::Object, K::String, K::String}, [this](const AndroidArgs& a) {
            host_.CopyAndAnswer(a, DesktopMediaStore::kSharedFolder, "", sdk_.settings().shareSucceeds);
            // a[4] is the title, the last of the five declared parameters.
            sdk_.overlay().ShowToast("Shared: " + a[4].AsString(), sdk_.Now());
            return AndroidValue();
        });
    AndroidRuntime::Register(definition);
}

// The log line and the toast appear whatever the settings say. The browser opens only with
// openUrls on, since && stops before SDL_OpenURL otherwise; SDL returns 0 for success, so any
// other result is logged with its error text.
void DesktopDeviceTools::OpenStorePage() {
    const std::string& url = sdk_.settings().storeUrl;
    Debug::Log("Desktop SDK: store page " + url);
    sdk_.overlay().ShowToast("Store: " + url, sdk_.Now());
    if (sdk_.settings().openUrls && SDL_OpenURL(url.c_str()) != 0) {
        Debug::LogWarning(std::string("Desktop SDK: cannot open ") + url + ": " + SDL_GetError());
    }
}
