// Helpers shared by the device services of every front end.
#include "platform/device.h"

#include <cctype>

namespace ninesquare {

std::string languageFromLocale(const std::string& locale) {
    std::string first = locale.substr(0, locale.find(':'));  // LANGUAGE may list several
    std::string base = first.substr(0, first.find_first_of(".@"));
    std::size_t sep = base.find_first_of("_-");
    std::string lang = base.substr(0, sep);
    std::string region = sep == std::string::npos ? std::string() : base.substr(sep + 1);
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (lang.empty() || lang == "c" || lang == "posix") return "en";
    if (lang == "zh") {
        if (region == "TW" || region == "HK" || region == "MO" || region == "HANT") return "zh-Hant";
        return "zh-Hans";
    }
    return lang;
}

}  // namespace ninesquare
