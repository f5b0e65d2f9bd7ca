/*
 * Mixes mono sound in a buffer of doubles and saves it as a 16-bit WAV file. AddNote and AddNoise
 * sum into the buffer through Add, so sounds may overlap and exceed full scale for a while.
 * AddEcho, FadeOut and Normalize rework whatever has been mixed so far, so they belong after the
 * notes, and Normalize after anything else that changes the level, because Save clips.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

double EnvelopeAt(const Envelope& e, double t) {
    if (t < 0.0) {
        return 0.0;
    }
    double level;
    if (t < e.attack) {
        level = t / e.attack;
    } else {
        // Starts at 1, where the attack ends, and falls towards the sustain level; with a sustain
        // of 0 it is down to about 0.37 after one decay time.
        level = e.sustain + (1.0 - e.sustain) * std::exp(-(t - e.attack) / e.decay);
    }
    if (t > e.length) {
        const double r = (t - e.length) / e.release;
        // The release scales the level reached by then, so it begins without a jump; halfway
        // through, the factor is 0.5.
        level *= r >= 1.0 ? 0.0 : 0.5 * (1.0 + std::cos(r * 3.141592653589793));
    }
    return level;
}

void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

Wave::Wave(double seconds, bool looped)
    : samples(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0), loop(looped) {}

void Wave::Add(long index, double value) {
    const long n = static_cast<long>(samples.size());
    if (loop) {
        // The second modulo handles negative indices: with n = 100, -3 becomes 97. A loop needs at
        // least one sample. Without a loop, anything out of range is dropped.
        index = ((index % n) + n) % n;
    }
    if (index >= 0 && index < n) {
        samples[static_cast<std::size_t>(index)] += value;
    }
}

void Wave::AddNote(double start, const std::function<double(double)>& frequency,
                   const std::function<double(double)>& waveform, double level, const Envelope& envelope) {
    const long first = std::lround(start * kSampleRate);
    const long count = std::lround((envelope.length + envelope.release) * kSampleRate);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        Add(first + i, waveform(phase) * level * EnvelopeAt(envelope, t));
        // Summing the phase step by step keeps the wave continuous while the frequency glides.
        phase += kTwoPi * frequency(t) / kSampleRate;
    }
}

void Wave::AddNoise(double start, double seconds, double level, double brightness, unsigned seed) {
    const long first = std::lround(start * kSampleRate);
    const long count = std::lround(seconds * kSampleRate);
    std::uint32_t state = seed * 2654435761u + 1u;
    double low = 0.0;
    for (long i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits map to -1 up to just under 1.
        const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
        // A one-pole low-pass: brightness 1 passes the noise unchanged, smaller values dull it.
        low += brightness * (white - low);
        const double t = static_cast<double>(i) / static_cast<double>(count);
        Add(first + i, low * level * std::sin(3.141592653589793 * t) * std::sin(3.141592653589793 * t));
    }
}

void Wave::AddEcho(double delaySeconds, double feedback, double mix) {
    const std::size_t delay = static_cast<std::size_t>(std::lround(delaySeconds * kSampleRate));
    const std::size_t n = samples.size();
    std::vector<double> line(delay, 0.0);
    std::vector<double> wet(n, 0.0);
    // Two passes over a loop so that the echo of the end is heard at the start.
    const int passes = loop ? 2 : 1;
    std::size_t cursor = 0;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const double delayed = line[cursor];
            // Reading before writing makes the delay exactly `delay` samples, which must be at
            // least 1. Each repeat is `feedback` times the one before. The line is not cleared
            // between passes, so the second starts with the echoes of the end.
            line[cursor] = samples[i] + delayed * feedback;
            cursor = (cursor + 1) % delay;
            wet[i] = delayed;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        samples[i] += wet[i] * mix;
    }
}

void Wave::FadeOut(double seconds) {
    const std::size_t count =
        std::min(samples.size(), static_cast<std::size_t>(std::lround(seconds * kSampleRate)));
    for (std::size_t i = 0; i < count; ++i) {
        // Counts from the end, so the last sample becomes 0; a count of 4 gives 0.75, 0.5, 0.25,
        // 0.
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(count);
    }
}

double Wave::Peak() const {
    double peak = 0.0;
    for (double s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

void Wave::Normalize(double peak) {
    const double current = Peak();
    // Silence has no peak to scale by and stays as it is.
    if (current <= 0.0) {
        return;
    }
    for (double& s : samples) {
        s *= peak / current;
    }
}

double Wave::Seconds() const {
    return static_cast<double>(samples.size()) / kSampleRate;
}

bool Wave::Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    WriteLittleEndian(out, 16, 4); // format chunk size
    WriteLittleEndian(out, 1, 2);  // PCM
    WriteLittleEndian(out, 1, 2);  // mono
    WriteLittleEndian(out, kSampleRate, 4);
    WriteLittleEndian(out, kSampleRate * 2, 4); // bytes per second
    WriteLittleEndian(out, 2, 2);               // bytes per frame
    WriteLittleEndian(out, 16, 2);              // bits per sample
    out.write("data", 4);
    WriteLittleEndian(out, dataBytes, 4);
    for (double s : samples) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        WriteLittleEndian(out, static_cast<std::uint16_t>(v), 2);
    }
    return static_cast<bool>(out);
}

} // namespace soundgen
