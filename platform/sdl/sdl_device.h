// Device services of the desktop window: the preferred languages from the locale environment
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else from SDL's preferred locales,
// the local date from the system clock, URLs through SDL_OpenURL, keep-awake through the
// screen saver switch. A desktop has no vibration: it goes to the developer log.
#pragma once

#include "platform/device.h"

namespace ninesquare {

class SdlDevice : public Device {
public:
    void vibrateShort() override;
    void vibrate() override;
    std::vector<std::string> preferredLanguages() const override;
    LocalDate localDate() const override;
    void openUrl(const std::string& url) override;
    void quit() override { quit_ = true; }
    void keepScreenOn(bool on) override;

    bool quitRequested() const { return quit_; }

private:
    bool quit_ = false;
};

}  // namespace ninesquare
