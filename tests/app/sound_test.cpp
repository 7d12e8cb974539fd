// The synthesised clips, and that a played clip really reaches an SDL audio device.
#include "platform/sdl/sdl_audio.h"
#include "platform/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace ninesquare {
namespace {

TEST(Sound, EveryClipIsThereWithAShapeThatDoesNotClick) {
    const auto clips = synthesiseClips();
    struct Expect {
        const char* name;
        double seconds;
    };
    // The 0.01 s tolerance is absolute, so it is loosest for the shortest clip: audioClipTap
    // passes from about 0.04 to 0.06 s.
    for (const Expect& e : {Expect{"audioClipWrong", 0.25}, Expect{"audioClipGameOver", 1.4},
                            Expect{"audioClipGameFail", 1.5}, Expect{"audioClipSupriz", 1.2}, Expect{"audioClipTap", 0.05}}) {
        SCOPED_TRACE(e.name);
        auto it = std::find_if(clips.begin(), clips.end(), [&](const SoundClip& c) { return c.name == e.name; });
        // A missing clip ends the test here, because the lines below dereference the iterator.
        ASSERT_NE(it, clips.end());
        EXPECT_NEAR(it->samples.size() / double(kSynthRate), e.seconds, 0.01);
        float peak = 0;
        for (float v : it->samples) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 0.6f) << "leaves room for a few clips at once";
        // A jump between silence and a non-zero sample is heard as a click, so both ends must lie
        // close to zero.
        EXPECT_LT(std::fabs(it->samples.back()), 0.01f) << "fades out";
        EXPECT_LT(std::fabs(it->samples.front()), 0.05f) << "fades in";
    }
    // Samples are compared exactly, so any noise in the synthesis has to be repeatable.
    EXPECT_EQ(synthesiseClips()[0].samples, clips[0].samples) << "the same every run";
}

TEST(Sound, APlayedClipReachesTheDevice) {
    char dir[] = "/tmp/ninesquare-sound-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/out.raw";
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string oldDriver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    // Both variables must be set before SdlAudioOut is constructed, so that SDL finds them when it
    // picks its driver.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        SdlAudioOut out;
        if (!out.hasDevice()) GTEST_SKIP() << "SDL has no disk audio driver here";
        EXPECT_FALSE(out.deviceOpen()) << "opened only when something plays";
        out.play("audioClipTap", 1.0f);
        out.play("noSuchClip", 1.0f);
        EXPECT_TRUE(out.deviceOpen());
        // Two plays but a count of 1: the unknown name is not counted.
        EXPECT_EQ(out.playCount(), 1);
        // Playback runs in real time; 250 ms leaves the 50 ms clip ample time to reach the file.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    if (oldDriver.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
    // Read only after the block above has destroyed the output.
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    float v = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // A missing, empty or all-zero file leaves the peak at 0 and fails here.
    EXPECT_GT(peak, 0.1f) << samples.size() << " samples written";
    // rmdir removes only an empty directory, so the file goes first.
    std::remove(file.c_str());
    rmdir(dir);
}

TEST(Sound, WithoutADeviceEveryPlayIsSilentlySkipped) {
    const std::string oldDriver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    // SDL knows no driver of this name, so audio cannot start.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudioOut out;
        EXPECT_FALSE(out.hasDevice());
        out.play("audioClipWrong", 1.0f);
        EXPECT_FALSE(out.deviceOpen());
    }
    if (oldDriver.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
}

}  // namespace
}  // namespace ninesquare
