// Adjust events of ad shows, sent through the analytics module's LogAdjustEvent found by
// name, so that the ad module works with or without the analytics module.
#pragma once

#include <string>

class AdjustEventLog {
  public:
    // Does nothing when the analytics module is not there.
    static void LogAdjustEvent(const std::string& eventToken);
};
