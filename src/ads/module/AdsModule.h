// Registers the ad module's callables (the facade AdsMethod.AdsRoot, and the operations of
// VNSDK.AdsManager and VNSDK.CommonUtils that other Parts reach by name; see
// ads/AdsContract.h) in MethodRegistry. The program calls it once under FENNICK_WITH_ADS.
#pragma once

void RegisterAdsModule();
