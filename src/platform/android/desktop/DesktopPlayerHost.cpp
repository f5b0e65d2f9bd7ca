#include "platform/android/desktop/DesktopPlayerHost.h"

#include "platform/android/AndroidClassDefinition.h"
#include "platform/android/AndroidInstance.h"
#include "platform/android/AndroidPlayer.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/android/desktop/DesktopMediaStore.h"
#include "platform/android/desktop/DesktopSdk.h"
#include "platform/core/Debug.h"

namespace {
using K = AndroidKind;
} // namespace

DesktopPlayerHost::DesktopPlayerHost(DesktopSdk& sdk)
    : sdk_(sdk), context_(std::make_shared<AndroidInstance>(kContextClass)),
      activity_(std::make_shared<AndroidInstance>(kActivityClass)) {
    // A local copy lets the lambdas hold the pointer itself instead of this. The context answers
    // with itself, so asking the activity or the context gives the same object.
    auto context = context_;
    activity_->methods().Add(AndroidPlayer::kApplicationContextMethod, {},
                             [context](const AndroidArgs&) { return AndroidValue(context); });
    context_->methods().Add(AndroidPlayer::kApplicationContextMethod, {},
                            [context](const AndroidArgs&) { return AndroidValue(context); });
}

void DesktopPlayerHost::RegisterClasses() {
    auto player = std::make_shared<AndroidClassDefinition>(AndroidPlayer::kClassName);
    auto activity = activity_;
    player->AddStaticField(AndroidPlayer::kCurrentActivityField,
                           [activity] { return AndroidValue(activity); });
    AndroidRuntime::Register(player);

    auto playerActivity = std::make_shared<AndroidClassDefinition>(kPlayerActivityClass);
    // Each construction gets a new object, but its methods capture this host, so the host must
    // outlive the registration and the objects made from it.
    playerActivity->AddConstructor({}, [this](const AndroidArgs&) { return MakePlayerActivity(); });
    AndroidRuntime::Register(playerActivity);
}

std::shared_ptr<AndroidInstance> DesktopPlayerHost::MakePlayerActivity() const {
    auto object = std::make_shared<AndroidInstance>(kPlayerActivityClass);
    object->methods().Add("initBugly", {}, [](const AndroidArgs&) {
        Debug::Log("Desktop SDK: crash reports on");
        return AndroidValue();
    });
    // saveToAlbum(gameObjectName, gameFuncName, context, filePath, mediaType)
    object->methods().Add(
        "saveToAlbum", {K::String, K::String, K::Object, K::String, K::Int}, [this](const AndroidArgs& a) {
            // The fifth argument is the media type here, an Int, so it is not passed on as a file
            // name.
            CopyAndAnswer(a, DesktopMediaStore::kPicturesFolder, "", sdk_.settings().saveSucceeds);
            return AndroidValue();
        });
    // SaveToGallery / ShareGallery(gameObjectName, gameFuncName, context, filePath, fileName)
    object->methods().Add("SaveToGallery", {K::String, K::String, K::Object, K::String, K::String},
                          [this](const AndroidArgs& a) {
                              CopyAndAnswer(a, DesktopMediaStore::kPicturesFolder, a[4].AsString(),
                                            sdk_.settings().saveSucceeds);
                              return AndroidValue();
                          });
    object->methods().Add("ShareGallery", {K::String, K::String, K::Object, K::String, K::String},
                          [this](const AndroidArgs& a) {
                              // Sharing has its own folder and its own setting, so it can be made
                              // to fail while saving still works.
                              CopyAndAnswer(a, DesktopMediaStore::kSharedFolder, a[4].AsString(),
                                            sdk_.settings().shareSucceeds);
                              return AndroidValue();
                          });
    return object;
}

// Relies on the argument order common to the three methods: 0 is the object, 1 the method, 3 the
// source path. The context at 2 is not read.
void DesktopPlayerHost::CopyAndAnswer(const AndroidArgs& args, const std::string& folder,
                                      const std::string& fileName, bool allowed) const {
    const std::string object = args[0].AsString();
    const std::string method = args[1].AsString();
    const std::string source = args[3].AsString();
    // When the setting forbids it, the copy is not attempted and no file is touched; the game gets
    // the same "2" as for a failed copy.
    bool copied = allowed && DesktopMediaStore::Copy(source, folder, fileName);
    sdk_.Answer(object, method, copied ? kSaved : kFailed);
}
