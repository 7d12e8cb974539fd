// The interface language a system asks for: its list of preferred languages to a language code.
// The desktop, the headless twin and a browser (navigator.languages) all come through here.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ninesquare {

// The language code (1..11) for a system's preferred languages, most preferred first. A tag is
// a BCP 47 tag ("de-DE", "zh-Hant-TW", "pt-BR") or a POSIX locale name ("de_DE.UTF-8@euro",
// "zh_TW", "C"); only its primary language subtag counts, in any case. The first tag in a
// language the game speaks decides, English included: {"nl", "de"} gives German and {"en", "de"}
// English. "C" and "POSIX" (with any encoding) stand for English. Tags of other languages are
// passed over; when none is left, or the list is empty, the code is English (7). Every Chinese
// tag (zh, zh-Hans, zh-Hant, zh_TW, zh_HK, zh_CN) gives Chinese (8).
int languageCodeForSystemLanguages(std::span<const std::string> tags);

// The code of one tag, or 0 when the game does not speak its language (and for an empty tag).
int languageCodeForTag(std::string_view tag);

}  // namespace ninesquare
