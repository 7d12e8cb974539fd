// A system's preferred languages to the interface language, through the catalogue's one table.
#include "i18n/system_language.h"

#include "i18n/language_resources.h"

namespace ninesquare {

int languageCodeForTag(std::string_view tag) {
    // Blanks around an entry of a hand-written list are no part of it.
    while (!tag.empty() && (tag.front() == ' ' || tag.front() == '\t')) tag.remove_prefix(1);
    // POSIX names carry an encoding and a modifier after the language: "de_DE.UTF-8@euro".
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::string primary(tag.substr(0, tag.find_first_of("-_ \t")));
    for (char& c : primary) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (primary.empty()) return 0;
    if (primary == "c" || primary == "posix") return LanguageResources::kEnglish;
    for (const Language& language : LanguageResources::languages())
        if (primary == language.systemTag) return language.code;
    return 0;
}

int languageCodeForSystemLanguages(std::span<const std::string> tags) {
    for (const std::string& tag : tags)
        if (const int code = languageCodeForTag(tag); code != 0) return code;
    return LanguageResources::kEnglish;
}

}  // namespace ninesquare
