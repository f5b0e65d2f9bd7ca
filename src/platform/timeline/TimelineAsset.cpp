/*
 * Reads a timeline from JSON and computes key values between its points. Load fetches the text and
 * passes it to Parse, which builds the tracks through KindOf and TrackOf and then settles the
 * duration. Keys are sorted while parsing, and Sample relies on that order. Malformed clips, keys
 * and signals are dropped one at a time, so the rest of the track still loads.
 */
#include "platform/timeline/TimelineAsset.h"

#include "platform/core/Debug.h"
#include "platform/files/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {
using Json = nlohmann::json;

// The names must match exactly, in lower case. An unknown name gives nullopt, which makes Parse
// skip the track.
std::optional<TimelineAsset::TrackKind> KindOf(const std::string& name) {
    if (name == "activation") {
        return TimelineAsset::TrackKind::Activation;
    }
    if (name == "move") {
        return TimelineAsset::TrackKind::Move;
    }
    if (name == "fade") {
        return TimelineAsset::TrackKind::Fade;
    }
    if (name == "signal") {
        return TimelineAsset::TrackKind::Signal;
    }
    return std::nullopt;
}

// [time, x] or [time, x, y]; anything else is skipped.
std::optional<TimelineAsset::Key> KeyOf(const Json& value) {
    if (!value.is_array() || value.size() < 2 || !value[0].is_number() || !value[1].is_number()) {
        return std::nullopt;
    }
    TimelineAsset::Key key{value[0].get<double>(), value[1].get<float>(), 0.0f};
    // The third entry is optional: [2, 0.5] gives x = 0.5 and y = 0. A third entry that is not a
    // number also leaves y at 0, and further entries are ignored.
    if (value.size() > 2 && value[2].is_number()) {
        key.y = value[2].get<float>();
    }
    return key;
}

// Clips, keys and signals are read whatever the kind is; the player picks the lists it needs.
TimelineAsset::Track TrackOf(const Json& json, TimelineAsset::TrackKind kind) {
    TimelineAsset::Track track;
    track.kind = kind;
    track.target = json.value("target", "");
    for (const Json& clip : json.value("clips", Json::array())) {
        if (clip.is_array() && clip.size() == 2 && clip[0].is_number() && clip[1].is_number()) {
            track.clips.push_back({clip[0].get<double>(), clip[1].get<double>()});
        }
    }
    for (const Json& value : json.value("keys", Json::array())) {
        if (auto key = KeyOf(value)) {
            track.keys.push_back(*key);
        }
    }
    // Sample walks the keys in time order. The sort is stable, so two keys at the same time keep
    // their document order and form a jump: with (0, 0), (1, 0), (1, 5), (2, 5) the value is 0
    // just before 1 and 5 from 1 on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    for (const Json& signal : json.value("signals", Json::array())) {
        if (signal.is_object() && signal.contains("time") && signal["time"].is_number()) {
            track.signals.push_back(
                {signal["time"].get<double>(), signal.value("method", ""), signal.value("argument", "")});
        }
    }
    std::stable_sort(track.signals.begin(), track.signals.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return track;
}
} // namespace

std::optional<TimelineAsset> TimelineAsset::Parse(const std::string& json, const std::string& source) {
    // With exceptions turned off, malformed JSON yields a discarded value, which fails the
    // is_object test below.
    Json document = Json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("tracks") || !document["tracks"].is_array()) {
        Debug::LogError("timeline: \"" + source + "\" is not a timeline (an object with a \"tracks\" list)");
        return std::nullopt;
    }
    TimelineAsset asset;
    for (const Json& track : document["tracks"]) {
        // An entry that is not an object gets the empty kind and so takes the same skip path as an
        // unknown one.
        std::string kindName = track.is_object() ? track.value("kind", "") : "";
        std::optional<TrackKind> kind = KindOf(kindName);
        if (!kind) {
            Debug::LogWarning("timeline: \"" + source + "\" has a track of unknown kind \"" + kindName +
                              "\"; skipped");
            continue;
        }
        asset.tracks.push_back(TrackOf(track, *kind));
    }
    // The fallback duration is the latest time used: a clip ending at 4, a key at 5 and a signal
    // at 4.5 give 5.
    double end = 0.0;
    for (const Track& track : asset.tracks) {
        for (const Clip& clip : track.clips) {
            end = std::max(end, clip.end);
        }
        for (const Key& key : track.keys) {
            end = std::max(end, key.time);
        }
        for (const Signal& signal : track.signals) {
            end = std::max(end, signal.time);
        }
    }
    // A duration in the document wins even when it is shorter than the content; the player stops
    // there, so later keys and signals are not reached.
    asset.duration = document.value("duration", end);
    return asset;
}

std::optional<TimelineAsset> TimelineAsset::Load(const std::string& name) {
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        Debug::LogError("timeline: the resource \"" + name + "\" is missing");
        return std::nullopt;
    }
    return Parse(*text, name);
}

TimelineAsset::Key TimelineAsset::Sample(const std::vector<Key>& keys, double time) {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front();
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // The first key later than the time closes the interval, so b.time is greater than a.time
        // and the division is never by zero. Keys (1, 0) and (3, 10) at time 2 give t = 0.5 and x
        // = 5.
        if (time < b.time) {
            auto t = static_cast<float>((time - a.time) / (b.time - a.time));
            return {time, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
    }
    return keys.back();
}
