// One-shot voices mixed in the SDL audio callback (see sdl_audio.h).
#include "platform/sdl/sdl_audio.h"

#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace ninesquare {
namespace {

// Runs fn with file descriptor 2 pointed at /dev/null (ALSA prints a page of errors on a
// machine without sound cards).
template <class Fn>
auto withQuietStderr(Fn fn) {
    std::fflush(stderr);
    const int saved = dup(2);
    const int null = open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) dup2(null, 2);
    auto result = fn();
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, 2);
        close(saved);
    }
    if (null >= 0) close(null);
    return result;
}

constexpr std::size_t kMaxVoices = 16;
constexpr Uint64 kCloseAfterMs = 3000;

}  // namespace

SdlAudioOut::SdlAudioOut() {
    for (auto& clip : synthesiseClips()) clips_.emplace(clip.name, std::move(clip.samples));
    if (!openDevice()) Log::write("Sound: no audio device, sound is off");
}

bool SdlAudioOut::openDevice() {
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    SDL_AudioSpec want{};
    want.freq = kSynthRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudioOut::callback;
    want.userdata = this;
    SDL_AudioSpec have{};

    spec_ = want;
    const auto tryDriver = [&](const char* name) -> bool {
        if (SDL_AudioInit(name) != 0) return false;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &spec_, &have, 0);
        if (device_ == 0) {
            SDL_AudioQuit();
            return false;
        }
        driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
        return true;
    };

    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        // The subsystem is started without a driver: SDL_AudioInit picks one below.
        const bool quiet = !(chosen && *chosen);
        const auto start = [] { return SDL_InitSubSystem(SDL_INIT_AUDIO); };
        if ((quiet ? withQuietStderr(start) : start()) != 0) return false;
        subsystemStarted_ = true;
    }
    SDL_AudioQuit();
    bool opened = false;
    if (chosen && *chosen) {
        opened = tryDriver(chosen);
    } else {
        for (const char* name : {"pipewire", "pulseaudio"}) {
            if ((opened = tryDriver(name))) break;
        }
        if (!opened) opened = withQuietStderr([&] { return tryDriver("alsa"); });
    }
    if (!opened) return false;
    // Nothing plays yet: the device opens again at the first sound.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    available_ = true;
    Log::write("Sound: playing through " + driver_);
    return true;
}

bool SdlAudioOut::reopen() {
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &spec_, &have, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOut::idle() {
    if (device_ == 0 || SDL_GetTicks64() - lastPlay_ < kCloseAfterMs) return;
    SDL_LockAudioDevice(device_);
    const bool silent = voices_.empty();
    SDL_UnlockAudioDevice(device_);
    if (!silent) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

SdlAudioOut::~SdlAudioOut() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOut::play(const std::string& clipName, float volume) {
    auto it = clips_.find(clipName);
    if (it == clips_.end()) return;
    ++plays_;
    if (!available_ || volume <= 0.0f) return;
    lastPlay_ = SDL_GetTicks64();
    if (device_ == 0 && !reopen()) return;
    SDL_LockAudioDevice(device_);
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({&it->second, 0, std::clamp(volume, 0.0f, 1.0f)});
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOut::callback(void* self, Uint8* stream, int len) {
    static_cast<SdlAudioOut*>(self)->mix(reinterpret_cast<float*>(stream),
                                         len / static_cast<int>(sizeof(float)));
}

void SdlAudioOut::mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : voices_) {
        const auto& s = *v.samples;
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(frames), s.size() - v.position);
        for (std::size_t i = 0; i < n; ++i) out[i] += s[v.position + i] * v.volume;
        v.position += n;
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return v.position >= v.samples->size(); }),
                  voices_.end());
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace ninesquare
