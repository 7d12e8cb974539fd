// Device and audio services: what reaches them, and the helpers beside them.
#include "platform/engine/engine.h"
#include "platform/headless/recording_device.h"

#include <gtest/gtest.h>

namespace ninesquare {
namespace {

TEST(Services, SceneHandsOutTheGivenServicesOrSilentOnes) {
    // The recorders are declared before the scene and so are destroyed after it; Services carries
    // plain pointers to them.
    RecordingDevice device("tr", {2025, 3, 14});
    RecordingAudio audio;
    Scene scene(Services{&device, &audio});
    scene.device().vibrateShort();
    scene.device().vibrate();
    scene.device().openUrl("https://example.org/app?id=1&x=2");
    scene.device().keepScreenOn(true);
    scene.device().quit();
    // The two vibrations stay distinguishable: the short one is recorded with its length, the
    // plain one without.
    EXPECT_EQ(device.calls(), (std::vector<std::string>{"vibrate 10ms", "vibrate",
                                                         "openUrl https://example.org/app?id=1&x=2",
                                                         "keepScreenOn on", "quit"}));
    EXPECT_TRUE(device.quitRequested());
    EXPECT_TRUE(device.screenKeptOn());
    EXPECT_EQ(scene.device().preferredLanguages(), std::vector<std::string>{"tr"});
    EXPECT_EQ(scene.device().localDate(), (LocalDate{2025, 3, 14}));

    Scene plain;
    plain.device().vibrate();  // silent: nothing to observe, nothing crashes
    plain.audio().play("wrong", 1.0f);
    EXPECT_EQ(plain.device().preferredLanguages(), std::vector<std::string>{"en"});
}

TEST(Services, AudioSourcePlaysOneShotsScaledAndClamped) {
    RecordingAudio audio;
    Scene scene(Services{nullptr, &audio});
    GameObject* o = scene.createObject("controller");
    auto* source = o->addComponent<AudioSource>();
    source->setVolume(0.5f);
    source->playOneShot("wrong", 1.0f);
    source->playOneShot("tap", 0.5f);
    // Volumes multiply: 0.5 x 1.0 = 0.5, 0.5 x 0.5 = 0.25, and here 0.5 x 4.0 = 2.0, which is
    // clamped to 1.0.
    source->playOneShot("loud", 4.0f);
    source->setEnabled(false);
    source->playOneShot("muted-disabled");
    // Enabled again first, so that the next call is silenced by the inactive object alone.
    source->setEnabled(true);
    o->setActive(false);
    source->playOneShot("muted-hidden");
    // Three entries from five calls: the muted ones are dropped, not recorded at volume 0. The
    // size is asserted because the lines below index into the list.
    ASSERT_EQ(audio.played().size(), 3u);
    EXPECT_EQ(audio.played()[0].clip, "wrong");
    EXPECT_FLOAT_EQ(audio.played()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(audio.played()[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(audio.played()[2].volume, 1.0f);
}

TEST(Services, Utf8RoundTripAndMalformedInput) {
    const std::string text = "Şğüİ ЖЯ 数独 한국어 🙂";
    EXPECT_EQ(utf32ToUtf8(utf8ToUtf32(text)), text);
    EXPECT_EQ(utf8ToUtf32("Ç").size(), 1u);
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    // A rejected byte is replaced singly, so the cut-off E2 82 gives two U+FFFD and the surrogate
    // ED A0 80 gives three. The first literal is split after \xff because b is a hex digit and
    // would otherwise become part of the escape.
    for (const Case& c : {Case{"a\xff" "b", U"a\uFFFDb"}, Case{"\xc3", U"\uFFFD"}, Case{"\xe2\x82", U"\uFFFD\uFFFD"},
                          Case{"\xc0\xaf", U"\uFFFD\uFFFD"} /* overlong */, Case{"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"}}) {
        EXPECT_EQ(utf8ToUtf32(c.bytes), c.decoded);
    }
    // One past the last code point, 0x10FFFF, so it is encoded as U+FFFD, whose bytes are EF BF
    // BD.
    EXPECT_EQ(utf32ToUtf8(std::u32string(1, char32_t{0x110000})), "\xef\xbf\xbd");
}

TEST(Services, ColorBytes) {
    // 0.5 x 255 = 127.5 comes out as 128: channels are rounded, not cut off. The next case shows
    // values outside 0..1 being clamped first.
    EXPECT_EQ((Color{1, 0, 0.5f, 1}).toBytes(), (std::array<int, 4>{255, 0, 128, 255}));
    EXPECT_EQ((Color{-1, 2, 0, 0}).toBytes(), (std::array<int, 4>{0, 255, 0, 0}));
    EXPECT_EQ(Color::fromBytes(66, 112, 183).toBytes(), (std::array<int, 4>{66, 112, 183, 255}));
}

}  // namespace
}  // namespace ninesquare
