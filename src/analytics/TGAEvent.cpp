/*
 * Builds a PropertySet for each report and passes it to functions found in MethodRegistry, so this
 * code calls the SDK wrapper without including it. The public Track methods end in one of two
 * private senders: SendEvent for events, SendUserProperties for user properties. Sets built here
 * are locals passed by address, so they last only until the sender returns. Nothing is stored
 * between calls, so a report made before the module is registered is dropped rather than queued.
 */
#include "analytics/TGAEvent.h"

#include "analytics/AnalyticsContract.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"

#include <functional>

void TGAEvent::SendEvent(const std::string& eventName, const PropertySet* dict) {
    // AnalyticsModule.cpp registers the target under the same class, key and function type, so a
    // change to any of these has to be made on both sides.
    auto send = MethodRegistry::Find<AnalyticsContract::SetThinkTrackEventFn>(
        AnalyticsContract::kClassName, AnalyticsContract::kSetThinkTrackEvent);
    if (send) {
        send(eventName, dict);
    }
}

// The method name picks the operation (overwrite, set once or add), as all three share one
// function type. The pointer passed on is never null because it comes from a reference.
void TGAEvent::SendUserProperties(const std::string& method, const PropertySet& dict) {
    auto send =
        MethodRegistry::Find<AnalyticsContract::UserPropertiesFn>(AnalyticsContract::kClassName, method);
    if (send) {
        send(&dict);
    }
}

// The set keeps insertion order, so this chain fixes the order of the keys in the JSON. The
// argument type picks the Set overload: is_new goes out as true or false, id as a bare number, and
// a progress of 0.1f as 0.1. Key spellings, "upadte_time" included, are what the receiver sees, so
// correcting one here would start a different property.
void TGAEvent::AddPictureProperties(PropertySet& set, bool is_new, const std::string& template_type,
                                    const std::string& upadte_time, int id, float progress, int difficulty,
                                    const std::string& source, const std::string& position) {
    set.Set("is_new", is_new)
        .Set("template_type", template_type)
        .Set("upadte_time", upadte_time)
        .Set("id", id)
        .Set("progress", progress)
        .Set("difficulty", difficulty)
        .Set("source", source)
        .Set("position", position);
}

void TGAEvent::TrackCommonEvent(const std::string& eventName) {
    SendEvent(eventName, nullptr);
    // Runs whether or not a sender was found, so this log line does not prove that the event went
    // out.
    Debug::LogError("eventName: " + eventName);
}

void TGAEvent::TrackAttributeGroupCommonEvent(const std::string& eventName, bool is_new,
                                              const std::string& template_type,
                                              const std::string& upadte_time, int id, float progress,
                                              int difficulty, const std::string& source,
                                              const std::string& position) {
    PropertySet set;
    AddPictureProperties(set, is_new, template_type, upadte_time, id, progress, difficulty, source, position);
    SendEvent(eventName, &set);
}

void TGAEvent::TrackAttributeGroupCommonEventAndEvents(const std::string& eventName, bool is_new,
                                                       const std::string& template_type,
                                                       const std::string& upadte_time, int id, float progress,
                                                       int difficulty, const std::string& source,
                                                       const std::string& position, const std::string& way) {
    PropertySet set;
    AddPictureProperties(set, is_new, template_type, upadte_time, id, progress, difficulty, source, position);
    // Added after the shared properties so that "way" is the last key.
    set.Set("way", way);
    SendEvent(eventName, &set);
}

void TGAEvent::TrackAttributeGroupCommonOtherEvent(const std::string& eventName, float dur, bool is_new,
                                                   const std::string& template_type,
                                                   const std::string& upadte_time, int id, float progress,
                                                   int difficulty, const std::string& source,
                                                   const std::string& position) {
    PropertySet set;
    // Has to come before AddPictureProperties, or "duration" would move to the end of the JSON.
    set.Set("duration", dur);
    AddPictureProperties(set, is_new, template_type, upadte_time, id, progress, difficulty, source, position);
    SendEvent(eventName, &set);
}

void TGAEvent::TrackRewardCommonEvent(const std::string& eventName, const std::string& position,
                                      const std::string& template_id, const std::string& palette_id) {
    PropertySet set;
    set.Set("position", position).Set("template_id", template_id).Set("palette_id", palette_id);
    SendEvent(eventName, &set);
}

void TGAEvent::BaseTrackProductNameEvent(const std::string& eventName, const std::string& propertyName,
                                         const std::string& productValue) {
    PropertySet set;
    set.Set(propertyName, productValue);
    SendEvent(eventName, &set);
}

void TGAEvent::BaseTrackProductNameEvent(const std::string& eventName, const std::string& propertyName,
                                         int productValue) {
    PropertySet set;
    // The int overload keeps the value a JSON number: 5 under "level" gives {"level":5}, where the
    // string overload would give {"level":"5"}.
    set.Set(propertyName, productValue);
    SendEvent(eventName, &set);
}

void TGAEvent::BaseTrackProductNameEvent(const std::string& eventName, const std::string& propertyName1,
                                         const std::string& productValue1, const std::string& propertyName2,
                                         const std::string& productValue2) {
    PropertySet set;
    // With two equal names the second value replaces the first: "a" with "x", then "a" with "y",
    // sends {"a":"y"}.
    set.Set(propertyName1, productValue1).Set(propertyName2, productValue2);
    SendEvent(eventName, &set);
}

void TGAEvent::TrackUserUpdateProperty(const PropertySet& dic) {
    // The caller's set goes on as it is; the overload below first wraps a single name and value in
    // a set and then takes the same route.
    SendUserProperties(AnalyticsContract::kSetThinkUser, dic);
}

void TGAEvent::TrackUserUpdateProperty(const std::string& propertyName, const std::string& latestValue) {
    PropertySet set;
    set.Set(propertyName, latestValue);
    SendUserProperties(AnalyticsContract::kSetThinkUser, set);
}

void TGAEvent::TrackSetUserOneceProperty(const PropertySet& dic) {
    SendUserProperties(AnalyticsContract::kSetThinkUserOnce, dic);
}

void TGAEvent::TrackSetUserAddProperty(const std::string& userProperty, int addNum) {
    PropertySet set;
    // The amount is stored as an int, so adding 3 to "coins" sends {"coins":3}.
    set.Set(userProperty, addNum);
    SendUserProperties(AnalyticsContract::kSetThinkUserAdd, set);
}
