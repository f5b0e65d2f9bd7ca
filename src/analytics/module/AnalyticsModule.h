// Registers the analytics module's callables in MethodRegistry: the VNSDK.Analytics
// methods of the TGAEvent contract (analytics/AnalyticsContract.h) and the entries of
// analytics/AnalyticsModuleContract.h. The program calls it once under
// FENNICK_WITH_ANALYTICS.
#pragma once

void RegisterAnalyticsModule();
