// Helpers shared by the device services of every front end.
#include "platform/device.h"

#include <algorithm>
#include <string_view>

namespace ninesquare {
namespace {

std::string valueOf(const std::function<const char*(const char*)>& getenv, const char* name) {
    const char* v = getenv ? getenv(name) : nullptr;
    return v ? std::string(v) : std::string();
}

// "C", "POSIX", "C.UTF-8", "C.utf8": the locale without a language of its own.
bool isPlainLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

}  // namespace

std::vector<std::string> preferredLanguagesFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = valueOf(getenv, name);
        if (!locale.empty()) break;
    }
    if (locale.empty()) return {};
    if (isPlainLocale(locale)) return {locale};
    std::vector<std::string> out;
    const std::string list = valueOf(getenv, "LANGUAGE");
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start) out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    out.push_back(locale);
    return out;
}

}  // namespace ninesquare
