// Sound output service: plays a named, synthesised clip once at a volume.
#pragma once

#include <string>

namespace ninesquare {

class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Plays clip `clipName` once at `volume` (0..1, already clamped by the caller). A clip the
    // output does not know, or an output without a device, plays nothing and reports nothing.
    virtual void play(const std::string& clipName, float volume) = 0;
};

// Plays nothing. The scene falls back to it when no output is given.
class SilentAudio : public AudioOut {
public:
    void play(const std::string&, float) override {}
};

}  // namespace ninesquare
