#include "Sounds.h"

#include <cmath>

namespace soundgen::Sounds {

namespace {

double Sine(double phase) {
    return std::sin(phase);
}

// A warm tone: the fundamental with a little second and third harmonic.
double Warm(double phase) {
    return std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
}

double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

std::function<double(double)> Fixed(double hz) {
    return [hz](double) { return hz; };
}

// Glides exponentially from `from` to `to` Hz over `seconds`.
std::function<double(double)> Glide(double from, double to, double seconds) {
    return [=](double t) { return from * std::pow(to / from, std::min(t / seconds, 1.0)); };
}

// An electric-piano-like pluck: a sine with a fast-fading bell partial.
void Pluck(Wave& wave, double start, int note, double level, double length) {
    const double f = Midi(note);
    wave.AddNote(start, Fixed(f), Warm, level, {0.006, length * 0.45, length, 0.12, 0.0});
    wave.AddNote(start, Fixed(f * 4.0), Sine, level * 0.12, {0.003, 0.08, 0.3, 0.05, 0.0});
}

} // namespace

Wave Button() {
    Wave wave(0.16);
    wave.AddNote(0.0, Glide(900, 620, 0.06), Sine, 0.6, {0.003, 0.035, 0.1, 0.04, 0.0});
    wave.AddNote(0.0, Glide(1800, 1240, 0.06), Sine, 0.12, {0.002, 0.02, 0.06, 0.03, 0.0});
    wave.Normalize(0.45);
    return wave;
}

Wave ChangePalette() {
    Wave wave(0.6);
    wave.AddNoise(0.0, 0.22, 0.5, 0.08, 7);
    Pluck(wave, 0.06, 76, 0.5, 0.3);
    Pluck(wave, 0.16, 81, 0.5, 0.35);
    wave.AddEcho(0.09, 0.25, 0.3);
    wave.FadeOut(0.12);
    wave.Normalize(0.4);
    return wave;
}

Wave ChooseColor() {
    Wave wave(0.22);
    wave.AddNote(0.0, Glide(480, 980, 0.08), Sine, 0.6, {0.004, 0.06, 0.13, 0.06, 0.0});
    wave.AddNote(0.0, Glide(960, 1960, 0.08), Sine, 0.08, {0.004, 0.04, 0.1, 0.05, 0.0});
    wave.Normalize(0.42);
    return wave;
}

Wave ChooseTab() {
    Wave wave(0.12);
    wave.AddNote(0.0, Fixed(1250), Sine, 0.5, {0.002, 0.018, 0.07, 0.03, 0.0});
    wave.AddNote(0.0, Fixed(2630), Sine, 0.15, {0.001, 0.01, 0.04, 0.02, 0.0});
    wave.AddNote(0.0, Glide(420, 300, 0.04), Sine, 0.25, {0.002, 0.02, 0.05, 0.03, 0.0});
    wave.Normalize(0.4);
    return wave;
}

Wave SetColor() {
    Wave wave(0.42);
    // Marimba: a fundamental with a fast-fading fourth partial, over a soft low thump.
    wave.AddNote(0.0, Fixed(Midi(79)), Sine, 0.55, {0.004, 0.12, 0.3, 0.1, 0.0});
    wave.AddNote(0.0, Fixed(Midi(79) * 3.93), Sine, 0.12, {0.002, 0.025, 0.1, 0.04, 0.0});
    wave.AddNote(0.0, Glide(220, 140, 0.06), Sine, 0.3, {0.003, 0.04, 0.1, 0.05, 0.0});
    wave.Normalize(0.45);
    return wave;
}

Wave Finish() {
    Wave wave(1.3);
    // A bright rising arpeggio (C, E, G, C) that rings on, with a soft sparkle above it.
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        Pluck(wave, 0.08 * i, notes[i], 0.5, i == 3 ? 0.9 : 0.45);
    }
    wave.AddNoise(0.3, 0.5, 0.12, 0.3, 11);
    wave.AddEcho(0.12, 0.3, 0.35);
    wave.FadeOut(0.3);
    wave.Normalize(0.45);
    return wave;
}

Wave Music() {
    // 8 bars of 4/4 at 64 beats a minute: exactly 30 s.
    constexpr double beat = 60.0 / 64.0;
    Wave wave(32 * beat, true);
    // Cmaj7, Am7, Fmaj7, G6: two bars each (MIDI notes).
    const int chords[4][4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}};
    const int bass[4] = {36, 33, 29, 31};
    // Arpeggio pattern over the chord tones, in eighth notes (-1 is a rest).
    const int pattern[8] = {0, 2, 1, 3, 2, -1, 1, 2};
    // A sparse pentatonic melody: (beat, note).
    const int melody[][2] = {{0, 76},  {3, 79},  {6, 81},  {8, 79},  {10, 76}, {14, 74}, {16, 72},
                             {19, 74}, {22, 76}, {24, 74}, {26, 71}, {28, 72}, {30, 74}};
    for (int bar = 0; bar < 8; ++bar) {
        const int* chord = chords[bar / 2];
        const double barStart = bar * 4 * beat;
        // Pad: soft detuned warm tones held over the bar, overlapping into the next.
        for (int k = 0; k < 4; ++k) {
            const double f = Midi(chord[k]);
            for (double detune : {0.997, 1.003}) {
                wave.AddNote(barStart, Fixed(f * detune), Warm, 0.035, {0.9, 10.0, 4 * beat, 1.2, 0.8});
            }
        }
        wave.AddNote(barStart, Fixed(Midi(bass[bar / 2])), Sine, 0.16, {0.02, 1.6, 2 * beat, 0.4, 0.0});
        wave.AddNote(barStart + 2 * beat, Fixed(Midi(bass[bar / 2] + 7)), Sine, 0.1,
                     {0.02, 1.2, 2 * beat, 0.4, 0.0});
        for (int step = 0; step < 8; ++step) {
            if (pattern[step] < 0) {
                continue;
            }
            Pluck(wave, barStart + step * beat * 0.5, chord[pattern[step]] + 12, 0.07, 0.9);
        }
    }
    for (const auto& note : melody) {
        Pluck(wave, note[0] * beat, note[1], 0.12, 1.6);
    }
    wave.AddEcho(beat * 0.75, 0.35, 0.35);
    wave.Normalize(0.3);
    return wave;
}

} // namespace soundgen::Sounds
