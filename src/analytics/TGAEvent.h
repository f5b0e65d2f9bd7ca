// The game's analytics reports: events and user properties with their property sets, in
// the order given here. Every report goes to the analytics module ("VNSDK.Analytics", see
// AnalyticsContract.h), looked up at each call; without the module nothing is sent.
#pragma once

#include "analytics/PropertySet.h"

#include <string>

class TGAEvent {
  public:
    // An event without properties (the properties text is null); then logs its name.
    static void TrackCommonEvent(const std::string& eventName);

    // The picture properties: "is_new", "template_type", "upadte_time", "id", "progress",
    // "difficulty", "source", "position".
    static void TrackAttributeGroupCommonEvent(const std::string& eventName, bool is_new,
                                               const std::string& template_type,
                                               const std::string& upadte_time, int id, float progress,
                                               int difficulty, const std::string& source,
                                               const std::string& position);
    // The picture properties, then "way".
    static void TrackAttributeGroupCommonEventAndEvents(const std::string& eventName, bool is_new,
                                                        const std::string& template_type,
                                                        const std::string& upadte_time, int id,
                                                        float progress, int difficulty,
                                                        const std::string& source,
                                                        const std::string& position, const std::string& way);
    // "duration" first, then the picture properties.
    static void TrackAttributeGroupCommonOtherEvent(const std::string& eventName, float dur, bool is_new,
                                                    const std::string& template_type,
                                                    const std::string& upadte_time, int id, float progress,
                                                    int difficulty, const std::string& source,
                                                    const std::string& position);
    // "position", "template_id", "palette_id".
    static void TrackRewardCommonEvent(const std::string& eventName, const std::string& position,
                                       const std::string& template_id, const std::string& palette_id);

    // One string property, one int property, or two string properties.
    static void BaseTrackProductNameEvent(const std::string& eventName, const std::string& propertyName,
                                          const std::string& productValue);
    static void BaseTrackProductNameEvent(const std::string& eventName, const std::string& propertyName,
                                          int productValue);
    static void BaseTrackProductNameEvent(const std::string& eventName, const std::string& propertyName1,
                                          const std::string& productValue1, const std::string& propertyName2,
                                          const std::string& productValue2);

    // User properties: overwrite (a set, or one string property), set once, add to a counter.
    static void TrackUserUpdateProperty(const PropertySet& dic);
    static void TrackUserUpdateProperty(const std::string& propertyName, const std::string& latestValue);
    static void TrackSetUserOneceProperty(const PropertySet& dic);
    static void TrackSetUserAddProperty(const std::string& userProperty, int addNum);

  private:
    static void SendEvent(const std::string& eventName, const PropertySet* dict);
    static void SendUserProperties(const std::string& method, const PropertySet& dict);
    static void AddPictureProperties(PropertySet& set, bool is_new, const std::string& template_type,
                                     const std::string& upadte_time, int id, float progress, int difficulty,
                                     const std::string& source, const std::string& position);
};
