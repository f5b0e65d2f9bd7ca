// The by-name contract between the always-built game code and the optional ad module
// (ads/module), which registers these static methods in MethodRegistry from
// RegisterAdsModule(). Callers look them up at each call and fall back when missing.
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Delegate.h"

#include <string>

namespace AdsContract {

// The ad facade, AdsMethod.AdsRoot.
inline const std::string kAdsRootClass = "AdsMethod.AdsRoot";
inline const std::string kGetRewardAction = "GetRewardAction";
inline const std::string kRewardCloseAddAction = "RewardCloseAddAction";
inline const std::string kRewardCloseRemoveAction = "RewardCloseRemoveAction";
inline const std::string kIsAvailableReward = "IsAvailableReward";
inline const std::string kShowRewardAds = "ShowRewardAds";
inline const std::string kInterstitialCloseAddAction = "InterstitialCloseAddAction";
inline const std::string kInterstitialCloseRemoveAction = "InterstitialCloseRemoveAction";
inline const std::string kIsAvailableInterstitial = "IsAvailableInterstitial";
inline const std::string kShowInterstitialAds = "ShowInterstitialAds";
inline const std::string kInitAdsSDK = "InitAdsSDK";
inline const std::string kShowBannerAd = "ShowBannerAd";
inline const std::string kShowHideAd = "ShowHideAd";
inline const std::string kShowSplashAd = "ShowSplashAd";

// The pending reward action, null when none is pending. Clearing it drops the pending reward.
using GetActionFn = Action<>*();
using CloseActionFn = void(const Delegate<>& callback);
using QueryFn = bool();
using CommandFn = void();

// Operations of the ad bridge VNSDK.AdsManager that Parts outside the ad module call.
inline const std::string kAdsManagerClass = "VNSDK.AdsManager";
// An event field of the bridge by its name ("onInitAdsSucceed", "onBannerImpression", ...);
// null for an unknown name or when there is no bridge.
inline const std::string kGetEvent = "GetEvent";
using GetEventFn = Action<>*(const std::string& eventName);
inline const std::string kInit = "Init";
inline const std::string kInitAdPre = "InitAdPre";
inline const std::string kShowSplash = "ShowSplash";
inline const std::string kLoadSplash = "LoadSplash";
inline const std::string kSetDownloadDialog = "SetDownloadDialog";
using FlagFn = void(bool value);
// SaveMedia takes the media type as its int value (Picture 0, Video 1).
inline const std::string kSaveMedia = "SaveMedia";
using SaveMediaFn = void(const std::string& gameObjectName, const std::string& gameFuncName,
                         const std::string& filePath, int mediaType);
inline const std::string kSaveToGallery = "SaveToGallery";
inline const std::string kShareGallery = "ShareGallery";
using GalleryFn = void(const std::string& gameObjectName, const std::string& gameFuncName,
                       const std::string& filePath, const std::string& fileName);

// The SDK's device tools, VNSDK.CommonUtils.
inline const std::string kCommonUtilsClass = "VNSDK.CommonUtils";
inline const std::string kGetChannelName = "GetChannelName";
using GetChannelNameFn = std::string(const std::string& channelKey);
inline const std::string kGetVerName = "GetVerName";
using GetTextFn = std::string();
inline const std::string kShowToast = "ShowToast";
using ShowToastFn = void(const std::string& msg);
inline const std::string kShareNative = "ShareNative";
using ShareNativeFn = void(const std::string& gameObjectName, const std::string& gameFuncName,
                           const std::string& path, const std::string& title);

} // namespace AdsContract
