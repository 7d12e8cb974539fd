// Synthesis of the game's sound clips from sine partials and envelopes (see sound_synth.h).
#include "platform/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ninesquare {
namespace {

// Builds each sound clip as a buffer of mono samples and returns them with their names. A recipe
// function starts from silence, addNote mixes its notes into the buffer by addition, and normalise
// then scales the sum to a chosen peak. Scaling has to come last, since overlapping notes can add
// up past 1. No clock or other outside state is read, so the samples depend on the constants
// alone.
constexpr double kTau = 6.283185307179586;

struct Partial {
    double ratio;
    double gain;
};

std::vector<float> silence(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kSynthRate), 0.0f);
}

// Adds one note starting at `start` seconds: partials over `freq`, an attack and an
// exponential decay, and an optional slide (the pitch multiplied by `slide` by the note's end).
void addNote(std::vector<float>& out, double start, double length, double freq, double gain,
             const std::vector<Partial>& partials, double attack, double decay,
             double slide = 1.0, double vibrato = 0.0) {
    const auto first = static_cast<std::size_t>(start * kSynthRate);
    const auto count = static_cast<std::size_t>(length * kSynthRate);
    // A note that runs past the end lengthens the clip instead of writing outside it.
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    std::vector<double> phase(partials.size(), 0.0);
    // The exponential decay never reaches zero, so a short fade closes the note without a click:
    // 20 ms, or a fifth of a note shorter than 0.1 s (the 0.05 s tap fades over 10 ms).
    const double release = std::min(0.02, length * 0.2);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSynthRate;
        double env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        if (t > length - release) env *= std::max(0.0, (length - t) / release);
        // With slide 0.85 a note at 329.63 Hz ends near 280 Hz; vibrato 0.01 sways the pitch by
        // one percent either way, 5.5 times a second.
        const double bend = std::pow(slide, t / length) * (1.0 + vibrato * std::sin(kTau * 5.5 * t));
        double v = 0.0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            // The phase is summed sample by sample because the pitch moves: computing it as
            // frequency times t would make the wave jump whenever bend changes.
            phase[k] += kTau * freq * bend * partials[k].ratio / kSynthRate;
            v += partials[k].gain * std::sin(phase[k]);
        }
        out[first + i] += static_cast<float>(gain * env * v);
    }
}

void normalise(std::vector<float>& s, float peak) {
    float most = 0.0f;
    for (float v : s) most = std::max(most, std::fabs(v));
    // An all-zero buffer has no peak to scale by, so it is left alone rather than divided by zero.
    if (most <= 0.0f) return;
    const float k = peak / most;
    for (float& v : s) v *= k;
}

const std::vector<Partial> kWarm{{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.0, 0.05}};
const std::vector<Partial> kDark{{1.0, 1.0}, {3.0, 0.11}, {5.0, 0.04}};
// These ratios are not whole numbers, unlike those above, which is what makes the tone ring like
// metal.
const std::vector<Partial> kBell{{1.0, 1.0}, {2.76, 0.45}, {5.40, 0.22}, {8.93, 0.10}};

std::vector<float> wrongBuzz() {
    std::vector<float> s = silence(0.25);
    // Two close low tones beat against each other: a soft buzz, not a harsh one.
    addNote(s, 0.0, 0.25, 150.0, 0.5, kWarm, 0.008, 0.09);
    addNote(s, 0.0, 0.25, 157.0, 0.4, kWarm, 0.008, 0.09);
    normalise(s, 0.45f);
    return s;
}

std::vector<float> fanfare() {
    std::vector<float> s = silence(1.4);
    const double notes[] = {523.25, 659.25, 783.99};
    // Notes start 0.13 s apart but last 0.30 s, so they overlap; the closing chord enters at 0.39,
    // where a fourth would start.
    for (int i = 0; i < 3; ++i) addNote(s, 0.13 * i, 0.30, notes[i], 0.6, kWarm, 0.006, 0.16);
    addNote(s, 0.39, 1.0, 1046.50, 0.6, kWarm, 0.006, 0.38, 1.0, 0.004);
    addNote(s, 0.39, 1.0, 783.99, 0.35, kWarm, 0.006, 0.38);
    addNote(s, 0.39, 1.0, 659.25, 0.30, kWarm, 0.006, 0.38);
    normalise(s, 0.55f);
    return s;
}

std::vector<float> failTone() {
    std::vector<float> s = silence(1.5);
    const double notes[] = {392.00, 369.99, 349.23};
    for (int i = 0; i < 3; ++i) addNote(s, 0.26 * i, 0.30, notes[i], 0.6, kDark, 0.01, 0.22);
    addNote(s, 0.78, 0.72, 329.63, 0.65, kDark, 0.01, 0.35, 0.85, 0.01);
    normalise(s, 0.5f);
    return s;
}

std::vector<float> chime() {
    std::vector<float> s = silence(1.2);
    addNote(s, 0.0, 1.05, 880.0, 0.5, kBell, 0.003, 0.30);
    addNote(s, 0.12, 1.08, 1318.51, 0.45, kBell, 0.003, 0.32);
    normalise(s, 0.45f);
    return s;
}

std::vector<float> tap() {
    std::vector<float> s = silence(0.05);
    addNote(s, 0.0, 0.05, 1700.0, 0.6, {{1.0, 1.0}, {1.5, 0.3}}, 0.001, 0.008);
    // A breath of noise gives it a tactile edge; a fixed seed keeps it the same every run.
    std::uint32_t seed = 0x2545F491u;
    for (std::size_t i = 0; i < 240 && i < s.size(); ++i) {
        // The product wraps modulo 2^32, which unsigned arithmetic defines; the top 24 bits then
        // map to -1..1.
        seed = seed * 1664525u + 1013904223u;
        const double noise = (static_cast<double>(seed >> 8) / 16777216.0) * 2.0 - 1.0;
        const double rise = std::min(1.0, static_cast<double>(i) / 24.0);  // half a millisecond
        s[i] += static_cast<float>(0.15 * noise * rise * std::exp(-static_cast<double>(i) / 60.0));
    }
    normalise(s, 0.35f);
    return s;
}

}  // namespace

std::vector<SoundClip> synthesiseClips() {
    std::vector<SoundClip> clips;
    clips.push_back({"audioClipWrong", wrongBuzz()});
    clips.push_back({"audioClipGameOver", fanfare()});
    clips.push_back({"audioClipGameFail", failTone()});
    clips.push_back({"audioClipSupriz", chime()});
    clips.push_back({"audioClipTap", tap()});
    return clips;
}

}  // namespace ninesquare
