// The Adjust attribution client as the game sees it, here as a desktop stand-in: it takes
// the configuration, knows the device id (adid) once it has one, and reports attribution
// the way the native client does: JSON text sent to the configured scene object
// (method "GetNativeAttribution"), whose component hands it to ReceiveAttribution, which
// runs the configured handler. Sessions, events and the network are left out: nothing
// leaves the machine. Main thread only.
#pragma once

#include "platform/adjust/AdjustAttribution.h"
#include "platform/adjust/AdjustConfig.h"

#include <optional>
#include <string>

namespace AdjustSdk {

class AdjustClient {
  public:
    static constexpr const char* kAttributionMethod = "GetNativeAttribution";
    // The device id is kept in this file of the persistent data folder.
    static constexpr const char* kAdidFile = "adjust_adid";

    // Turn on reading the device's OAID and IMEI (the client's plug-ins) for its reports.
    static void ReadOaid();
    static void ReadImei();
    static bool oaidReadEnabled();
    static bool imeiReadEnabled();

    static void Start(const AdjustConfig& config);
    static bool isStarted();
    // The configuration of the last Start, or null.
    static const AdjustConfig* config();

    // Empty until the client has a device id: it gets one with its first attribution and
    // keeps it across runs.
    static std::string GetAdid();

    // Reports an attribution record as the native client does; a record without adid
    // carries the device's. Before Start nothing is reported (warning).
    static void DeliverAttribution(AdjustAttribution record);
    // A record reported at every Start (the desktop stand-in sets it from its settings).
    static void SetAttributionOnStart(std::optional<AdjustAttribution> record);

    // The game side of a report: parses the text and runs the configured handler.
    static void ReceiveAttribution(const std::string& json);

    // Forgets everything held in memory, as a new process would (the stored adid stays).
    static void Reset();
};

} // namespace AdjustSdk
