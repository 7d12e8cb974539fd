// The desktop window's device services (see sdl_device.h).
#include "platform/sdl/sdl_device.h"

#include "platform/log.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <ctime>

namespace ninesquare {

void SdlDevice::vibrateShort() { Log::write("Device: vibrate 10 ms (no vibration on a desktop)"); }

void SdlDevice::vibrate() { Log::write("Device: vibrate (no vibration on a desktop)"); }

std::string SdlDevice::systemLanguage() const {
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            code = locales[0].language;
            if (locales[0].country) code += std::string("-") + locales[0].country;
        }
        SDL_free(locales);
    }
    if (code.empty()) {
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(var);
            if (v && *v) {
                code = v;
                break;
            }
        }
        code = code.substr(0, code.find_first_of(".@"));
        for (char& c : code) c = c == '_' ? '-' : c;
    }
    if (code.empty() || code == "C" || code == "POSIX") return "en";
    std::string lower;
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Chinese scripts: a region that writes Traditional Chinese gets zh-Hant, else zh-Hans.
    if (lower.rfind("zh", 0) == 0) {
        const bool traditional = lower.find("hant") != std::string::npos || lower.find("-tw") != std::string::npos ||
                                 lower.find("-hk") != std::string::npos || lower.find("-mo") != std::string::npos;
        return traditional ? "zh-Hant" : "zh-Hans";
    }
    return lower.substr(0, lower.find('-'));
}

LocalDate SdlDevice::localDate() const {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

void SdlDevice::openUrl(const std::string& url) {
    // SDL hands the link to the desktop's opener as one argument, never through a shell.
    if (SDL_OpenURL(url.c_str()) != 0) Log::write(std::string("Device: could not open the link: ") + SDL_GetError());
}

void SdlDevice::keepScreenOn(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

}  // namespace ninesquare
