// The desktop window's device services (see sdl_device.h).
#include "platform/sdl/sdl_device.h"

#include "platform/log.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

namespace ninesquare {

void SdlDevice::vibrateShort() { Log::write("Device: vibrate 10 ms (no vibration on a desktop)"); }

void SdlDevice::vibrate() { Log::write("Device: vibrate (no vibration on a desktop)"); }

std::vector<std::string> SdlDevice::preferredLanguages() const {
    // The environment first, in the order gettext reads it; a desktop that sets none of its
    // locale variables (or keeps its languages elsewhere) answers through SDL.
    std::vector<std::string> tags = preferredLanguagesFromEnvironment([](const char* name) { return std::getenv(name); });
    if (!tags.empty()) return tags;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
            std::string tag = l->language;
            if (l->country) tag += std::string("-") + l->country;
            tags.push_back(std::move(tag));
        }
        SDL_free(locales);
    }
    return tags;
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
