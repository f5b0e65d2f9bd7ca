/*
 * Fills MethodRegistry with the ad callables under three class names, so that callers can reach
 * them by name without including the module's class headers. The facade and device tool entries
 * point straight at static methods. The bridge entries are lambdas that read AdsManager::instance
 * at each call, so they can be registered before the component exists and do nothing while there
 * is none. Registering only stores the callables; no ad work starts here.
 */
#include "ads/module/AdsModule.h"

#include "ads/AdsContract.h"
#include "ads/module/AdsManager.h"
#include "ads/module/AdsRoot.h"
#include "ads/module/CommonUtils.h"
#include "platform/core/MethodRegistry.h"

using namespace AdsContract;
using AdsMethod::AdsRoot;
using VNSDK::AdsManager;

namespace {
// Sig is named at each registration because it cannot be deduced from a lambda or a function
// pointer passed as std::function. The conversion also makes the compiler check that the callable
// fits the contract's signature.
template <class Sig> void Root(const std::string& method, std::function<Sig> fn) {
    MethodRegistry::Register<Sig>(kAdsRootClass, method, std::move(fn));
}

template <class Sig> void Bridge(const std::string& method, std::function<Sig> fn) {
    MethodRegistry::Register<Sig>(kAdsManagerClass, method, std::move(fn));
}

template <class Sig> void Utils(const std::string& method, std::function<Sig> fn) {
    MethodRegistry::Register<Sig>(kCommonUtilsClass, method, std::move(fn));
}

// Runs f on the bridge when there is one.
template <class F> void WithBridge(F&& f) {
    // The instance is read once and f runs before this returns, so a lambda passed here may
    // capture its caller's arguments by reference.
    if (AdsManager* bridge = AdsManager::instance.get()) {
        f(*bridge);
    }
}

void RegisterAdsRoot() {
    Root<GetActionFn>(kGetRewardAction, &AdsRoot::GetRewardAction);
    Root<CloseActionFn>(kRewardCloseAddAction, &AdsRoot::RewardCloseAddAction);
    Root<CloseActionFn>(kRewardCloseRemoveAction, &AdsRoot::RewardCloseRemoveAction);
    Root<QueryFn>(kIsAvailableReward, &AdsRoot::IsAvailableReward);
    Root<CommandFn>(kShowRewardAds, &AdsRoot::ShowRewardAds);
    Root<CloseActionFn>(kInterstitialCloseAddAction, &AdsRoot::InterstitialCloseAddAction);
    Root<CloseActionFn>(kInterstitialCloseRemoveAction, &AdsRoot::InterstitialCloseRemoveAction);
    Root<QueryFn>(kIsAvailableInterstitial, &AdsRoot::IsAvailableInterstitial);
    Root<CommandFn>(kShowInterstitialAds, &AdsRoot::ShowInterstitialAds);
    Root<CommandFn>(kInitAdsSDK, &AdsRoot::InitAdsSDK);
    Root<CommandFn>(kShowBannerAd, &AdsRoot::ShowBannerAd);
    Root<CommandFn>(kShowHideAd, &AdsRoot::ShowHideAd);
    Root<CommandFn>(kShowSplashAd, &AdsRoot::ShowSplashAd);
}

void RegisterAdsManager() {
    // Hands out a pointer to the bridge's own event, so a subscriber works on the live field and
    // not on a copy. Null means that there is no bridge or no event of that name.
    Bridge<GetEventFn>(kGetEvent, [](const std::string& eventName) -> Action<>* {
        AdsManager* bridge = AdsManager::instance.get();
        return bridge ? bridge->EventNamed(eventName) : nullptr;
    });
    Bridge<CommandFn>(kInit, [] { WithBridge([](AdsManager& b) { b.Init(); }); });
    Bridge<CommandFn>(kInitAdPre, [] { WithBridge([](AdsManager& b) { b.InitAdPre(); }); });
    Bridge<CommandFn>(kShowSplash, [] { WithBridge([](AdsManager& b) { b.ShowSplash(); }); });
    Bridge<FlagFn>(kLoadSplash,
                   [](bool isTop) { WithBridge([isTop](AdsManager& b) { b.LoadSplash(isTop); }); });
    Bridge<FlagFn>(kSetDownloadDialog,
                   [](bool isShow) { WithBridge([isShow](AdsManager& b) { b.SetDownloadDialog(isShow); }); });
    Bridge<SaveMediaFn>(kSaveMedia, [](const std::string& object, const std::string& func,
                                       const std::string& path, int mediaType) {
        WithBridge([&](AdsManager& b) {
            // The contract carries the media type as an int, so callers need not know the enum: 0
            // becomes Picture and 1 becomes Video.
            b.SaveMedia(object, func, path, static_cast<VNSDK::MediaType>(mediaType));
        });
    });
    Bridge<GalleryFn>(kSaveToGallery, [](const std::string& object, const std::string& func,
                                         const std::string& path, const std::string& file) {
        WithBridge([&](AdsManager& b) { b.SaveToGallery(object, func, path, file); });
    });
    Bridge<GalleryFn>(kShareGallery, [](const std::string& object, const std::string& func,
                                        const std::string& path, const std::string& file) {
        WithBridge([&](AdsManager& b) { b.ShareGallery(object, func, path, file); });
    });
}

void RegisterCommonUtils() {
    Utils<GetChannelNameFn>(kGetChannelName, &VNSDK::CommonUtils::GetChannelName);
    Utils<GetTextFn>(kGetVerName, &VNSDK::CommonUtils::GetVerName);
    Utils<ShowToastFn>(kShowToast, &VNSDK::CommonUtils::ShowToast);
    Utils<ShareNativeFn>(kShareNative, &VNSDK::CommonUtils::ShareNative);
}
} // namespace

void RegisterAdsModule() {
    RegisterAdsRoot();
    RegisterAdsManager();
    RegisterCommonUtils();
}
