// Sound output through SDL audio: mixes the synthesised clips as one-shot voices. Without a
// device (none present, or SDL_AUDIODRIVER=dummy) every play does nothing.
#pragma once

#include "platform/audio.h"
#include "platform/sound_synth.h"

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace ninesquare {

class SdlAudioOut : public AudioOut {
public:
    // Synthesises the clips and tries to open a device. When SDL_AUDIODRIVER is not set, the
    // sound servers are tried first and ALSA last with its console chatter silenced, so a
    // machine without sound starts quietly.
    SdlAudioOut();
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    void play(const std::string& clipName, float volume) override;

    // Called from the main loop now and then: a device that has played nothing for a while is
    // closed (an open device wakes its thread for every buffer, silence or not) and opened again
    // by the next play.
    void idle();

    // A device was found at start (it may be closed while nothing plays).
    bool hasDevice() const { return available_; }
    bool deviceOpen() const { return device_ != 0; }
    const std::string& driver() const { return driver_; }
    // Voices started since the output was made (whether or not a device plays them).
    int playCount() const { return plays_; }
    bool knows(const std::string& clipName) const { return clips_.count(clipName) != 0; }

private:
    struct Voice {
        const std::vector<float>* samples;
        std::size_t position;
        float volume;
    };
    static void callback(void* self, Uint8* stream, int len);
    void mix(float* out, int frames);
    bool openDevice();
    bool reopen();

    std::unordered_map<std::string, std::vector<float>> clips_;
    std::vector<Voice> voices_;  // guarded by SDL_LockAudioDevice
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool available_ = false;
    Uint64 lastPlay_ = 0;  // SDL_GetTicks64 of the last play
    std::string driver_;
    bool subsystemStarted_ = false;
    int plays_ = 0;
};

}  // namespace ninesquare
