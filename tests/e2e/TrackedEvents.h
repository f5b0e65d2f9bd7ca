// The analytics events a program run logged through the SDK stand-in, and an in-order
// check of the ones a test expects.
#pragma once

#include "platform/files/FileUtil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// An analytics event as the SDK stand-in logged it: name and property set.
struct TrackedEvent {
    std::string name;
    nlohmann::json properties;
};

inline std::vector<TrackedEvent> TrackedEvents(const std::string& analyticsFile) {
    std::vector<TrackedEvent> events;
    std::istringstream lines(FileUtil::ReadAllText(analyticsFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json call = nlohmann::json::parse(line, nullptr, false);
        if (call.is_discarded() || call["method"] != "logThinkingDataEvent") {
            continue;
        }
        nlohmann::json properties = nlohmann::json::parse(call["args"][1].get<std::string>(), nullptr, false);
        events.push_back({call["args"][0].get<std::string>(),
                          properties.is_object() ? properties : nlohmann::json::object()});
    }
    return events;
}

// Each expected event follows the one before it, and the first event of its name after
// that one carries the expected properties: a missing or reordered event fails.
inline void ExpectInOrder(const std::vector<TrackedEvent>& events,
                          const std::vector<TrackedEvent>& expected) {
    auto from = events.begin();
    for (size_t i = 0; i < expected.size(); ++i) {
        const TrackedEvent& want = expected[i];
        auto found =
            std::find_if(from, events.end(), [&](const TrackedEvent& e) { return e.name == want.name; });
        ASSERT_NE(found, events.end())
            << "expected event " << i << " \"" << want.name << "\" is missing or out of order";
        for (const auto& [key, value] : want.properties.items()) {
            nlohmann::json actual =
                found->properties.contains(key) ? found->properties[key] : nlohmann::json();
            EXPECT_EQ(actual, value) << "event " << i << " \"" << want.name << "\", property " << key;
        }
        from = std::next(found);
    }
}
