// Device services the game reaches: vibration, system language, local date, URLs, quitting,
// keeping the screen awake. The developer log is platform/log.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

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
    // The system's preferred languages, most preferred first, as the system spells them (BCP 47
    // tags such as "de-DE" or POSIX locale names such as "de_DE.UTF-8"); empty when the system
    // names none. languageCodeForSystemLanguages (i18n/system_language.h) turns it into a code.
    virtual std::vector<std::string> preferredLanguages() const = 0;
    virtual LocalDate localDate() const = 0;
    // Hands the URL to the system; the URL is never passed through a shell.
    virtual void openUrl(const std::string& url) = 0;
    // Asks the app to end after the current frame.
    virtual void quit() = 0;
    virtual void keepScreenOn(bool on) = 0;
};

// Does nothing; languages {"en"}, date 2000-01-01. The scene falls back to it when no device is
// given.
class SilentDevice : public Device {
public:
    void vibrateShort() override {}
    void vibrate() override {}
    std::vector<std::string> preferredLanguages() const override { return {"en"}; }
    LocalDate localDate() const override { return {}; }
    void openUrl(const std::string&) override {}
    void quit() override {}
    void keepScreenOn(bool) override {}
};

}  // namespace ninesquare

namespace ninesquare {

// The preferred languages a POSIX environment names, read through `getenv` (which returns
// nullptr for an unset variable). The message locale is the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty. When it is "C" or "POSIX" (any encoding) the list is just that
// locale (English), and LANGUAGE is not honoured, as gettext does; otherwise the entries of the
// colon-separated LANGUAGE come first, then the locale. Empty when none of the three is set: the
// environment names no language and the front end asks the desktop.
std::vector<std::string> preferredLanguagesFromEnvironment(const std::function<const char*(const char*)>& getenv);

}  // namespace ninesquare
