// A timeline asset: tracks laid out on one time line, made by a designer as a JSON document
// and played by a PlayableDirector. Targets are paths of objects below the director's
// binding root ("" is the root itself). Track kinds:
//   activation  the target is active inside one of its clips [start, end) and inactive outside
//   move        the target's anchored position (a plain Transform: its local x, y) between keys
//   fade        the alpha of the target's canvas group, or of its graphic, between keys
//   signal      calls a receiver of the director by name with a text argument at a time
// Between keys values are interpolated linearly; before the first key and after the last
// the nearest key holds. Leaves out: nested timelines, audio and animation tracks, blending.
#pragma once

#include <optional>
#include <string>
#include <vector>

class TimelineAsset {
  public:
    enum class TrackKind { Activation, Move, Fade, Signal };

    struct Clip {
        double start = 0.0;
        double end = 0.0;
    };
    // time, then one value (fade) or two (move: x, y).
    struct Key {
        double time = 0.0;
        float x = 0.0f;
        float y = 0.0f;
    };
    struct Signal {
        double time = 0.0;
        std::string method;
        std::string argument;
    };
    struct Track {
        TrackKind kind = TrackKind::Activation;
        std::string target;
        std::vector<Clip> clips;
        std::vector<Key> keys;
        std::vector<Signal> signals;
    };

    double duration = 0.0;
    std::vector<Track> tracks;

    // The asset in `json`, or nullopt (with an error line naming `source`) when the
    // document is not a timeline. Tracks of an unknown kind are skipped with a warning.
    static std::optional<TimelineAsset> Parse(const std::string& json, const std::string& source);
    // The built-in resource `name` (for example "Timelines/guide"), parsed.
    static std::optional<TimelineAsset> Load(const std::string& name);

    // A key track's value at `time`: (x, y) for move, (alpha, 0) for fade.
    static Key Sample(const std::vector<Key>& keys, double time);
};
