// The device services of a browser: vibration (navigator.vibrate), the language of the
// browser (navigator.languages, through the desktop's table), the local date, links in a new
// tab, sharing through the system's share sheet (the clipboard where there is none), and sound
// through WebAudio from the synthesised clips, started by the first touch.
#pragma once

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/share_sheet.h"

#include <string>
#include <vector>

namespace ninesquare {

class WebDevice final : public Device {
public:
    void vibrateShort() override;
    void vibrate() override;
    std::vector<std::string> preferredLanguages() const override;
    LocalDate localDate() const override;
    // Only web and mail links are opened; the page itself is never navigated away.
    void openUrl(const std::string& url) override;
    void quit() override { quitRequested_ = true; }
    void keepScreenOn(bool on) override;
    bool quitRequested() const { return quitRequested_; }
    void clearQuit() { quitRequested_ = false; }

private:
    bool quitRequested_ = false;
};


class WebAudioOut final : public AudioOut {
public:
    // Synthesises the clips and hands them to the page, once (they are played from there). The
    // front end calls it after the first frame; a clip played before then prepares them first.
    void prepare();
    void play(const std::string& clipName, float volume) override;

private:
    bool prepared_ = false;
};

// navigator.share where the browser has it, else the clipboard (navigator.clipboard). Both
// answer later; the game is told what was asked of them.
class WebShareSheet final : public ShareSheet {
public:
    Outcome share(const ShareRequest& request) override;
};

}  // namespace ninesquare
