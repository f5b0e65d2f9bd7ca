// A mono sound being made: float samples in [-1, 1] at a fixed rate, tones mixed into it,
// written out as a 16-bit PCM WAV file. Nothing random: the same calls give the same file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 22050;

// Amplitude over time of one note: linear attack, then exponential decay, then a short
// release to silence, so no note starts or ends with a click.
struct Envelope {
    double attack = 0.005; // seconds
    double decay = 0.3;    // seconds for the level to fall to 1/e
    double length = 0.5;   // seconds until the release starts
    double release = 0.05; // seconds
    double sustain = 0.0;  // level the decay falls towards
};

class Wave {
  public:
    explicit Wave(double seconds, bool looped = false);

    // Adds a note: frequency(t) in Hz (t in seconds from the note's start), a waveform of
    // the phase (radians), peak level and envelope. In a looped wave notes that run past
    // the end continue at the start, so the loop is seamless.
    void AddNote(double start, const std::function<double(double)>& frequency,
                 const std::function<double(double)>& waveform, double level, const Envelope& envelope);
    // Soft noise (filtered), for breathy swooshes.
    void AddNoise(double start, double seconds, double level, double brightness, unsigned seed);
    // A feedback echo; in a looped wave it wraps around as well.
    void AddEcho(double delaySeconds, double feedback, double mix);
    // Fades the last `seconds` to silence (for echo tails cut by the end of a clip).
    void FadeOut(double seconds);
    // Scales the wave so that its peak is `peak`.
    void Normalize(double peak);
    double Peak() const;
    double Seconds() const;

    bool Save(const std::string& path) const;

  private:
    void Add(long index, double value);

    std::vector<double> samples;
    bool loop;
};

} // namespace soundgen
