// Device services the game reaches: vibration, system language, local date, URLs, quitting,
// keeping the screen awake. The developer log is platform/log.h.
#pragma once

#include <string>

namespace ninesquare {

struct LocalDate {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    bool operator==(const LocalDate&) const = default;
};

class Device {
public:
    virtual ~Device() = default;
    virtual void vibrateShort() = 0;   // the 10 ms vibration
    virtual void vibrate() = 0;        // the standard vibration
    // The system's language as a lower-case code ("en", "tr", "zh-Hans", ...); "en" if unknown.
    virtual std::string systemLanguage() const = 0;
    virtual LocalDate localDate() const = 0;
    // Hands the URL to the system; the URL is never passed through a shell.
    virtual void openUrl(const std::string& url) = 0;
    // Asks the app to end after the current frame.
    virtual void quit() = 0;
    virtual void keepScreenOn(bool on) = 0;
};

// Does nothing; language "en", date 2000-01-01. The scene falls back to it when no device is
// given.
class SilentDevice : public Device {
public:
    void vibrateShort() override {}
    void vibrate() override {}
    std::string systemLanguage() const override { return "en"; }
    LocalDate localDate() const override { return {}; }
    void openUrl(const std::string&) override {}
    void quit() override {}
    void keepScreenOn(bool) override {}
};

}  // namespace ninesquare

namespace ninesquare {

// The language code of a POSIX locale string: "tr_TR.UTF-8" -> "tr", "zh_TW" -> "zh-Hant",
// "zh_CN" -> "zh-Hans", "pt_BR" -> "pt"; "C", "POSIX" or empty -> "en".
std::string languageFromLocale(const std::string& locale);

}  // namespace ninesquare
