// The game's sound clips, synthesised in code at start (no sound files ship with the game).
#pragma once

#include <string>
#include <vector>

namespace ninesquare {

inline constexpr int kSynthRate = 48000;  // samples per second, mono

struct SoundClip {
    std::string name;
    std::vector<float> samples;  // -1..1, mono at kSynthRate
};

// Every clip, by the names the scene plays them under:
//   audioClipWrong     a soft low buzz for a wrong digit (0.25 s)
//   audioClipGameOver  a rising fanfare for a solved puzzle (1.4 s)
//   audioClipGameFail  a descending tone for a lost game (1.5 s)
//   audioClipSupriz    a bell chime for a surprise or a reward (1.2 s)
//   audioClipTap       a short soft tap (0.05 s)
// The result is the same on every run.
std::vector<SoundClip> synthesiseClips();

}  // namespace ninesquare
