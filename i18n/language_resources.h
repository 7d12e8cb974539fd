// The text catalogue: every phrase the player sees, by key, in each of the eleven languages.
#pragma once

#include "i18n/text_keys.h"

#include <span>
#include <string_view>

namespace ninesquare {

// One interface language. `code` is the value of `SistemDili`; 0 means "not chosen yet" and is
// no language of its own (the catalogue shows English for it, as for any unknown code).
struct Language {
    int code;                     // 1..11
    std::string_view suffix;      // catalogue suffix: "Tr", "Ge", ..., "Eng", ..., "Kor"
    std::string_view name;        // English name, for logs and tools: "Turkish"
    std::string_view nativeName;  // the language named in itself, for its button: "Türkçe"
    std::string_view fontTag;     // language tag that picks the font family: "tr", "zh-CN", "ja"
    std::string_view systemTag;   // the primary language subtag of the systems that get it: "tr", "zh"
};

// All texts are views into static storage: they stay valid for the whole run, are never copied
// or freed, and each ends in a NUL, so `data()` may be handed to a C API. Texts keep their line
// breaks ("\n"), carriage returns and trailing blanks; show them verbatim.
class LanguageResources {
public:
    static constexpr int kEnglish = 7;        // the code of English, also every unknown code
    static constexpr int kLanguageCount = 11;

    // The text of `key` in the language with `languageCode`. Codes other than 1..11 (0 and 7
    // included) give English; a language without a text of its own for the key gives English
    // too. A value outside the key list gives an empty text and a developer log line.
    static std::string_view text(int languageCode, TextKey key);

    // Whether the language's own column holds `key`: false where English shows in its place,
    // and for every code outside 1..11.
    static bool hasOwnText(int languageCode, TextKey key);

    // The eleven languages in code order (element i has code i + 1).
    static std::span<const Language, kLanguageCount> languages();

    // The language with that code; English for every code outside 1..11.
    static const Language& language(int languageCode);

    static constexpr bool isLanguageCode(int languageCode) {
        return languageCode >= 1 && languageCode <= kLanguageCount;
    }

    // Settings labels follow the current states: the key ending in 1 when a switch is on (any
    // non-zero state) and in 0 when it is off; the light theme (number 1) takes
    // ayarlarTemaText1, every other theme number ayarlarTemaText2.
    static constexpr TextKey checkingLabel(int hataliGosterilsinIsOn) {
        return hataliGosterilsinIsOn != 0 ? TextKey::ayarlarHataGosterimiText1
                                          : TextKey::ayarlarHataGosterimiText0;
    }
    static constexpr TextKey vibrationLabel(int vibrationIsOn) {
        return vibrationIsOn != 0 ? TextKey::ayarlarTitresimText1 : TextKey::ayarlarTitresimText0;
    }
    static constexpr TextKey soundLabel(int soundIsOn) {
        return soundIsOn != 0 ? TextKey::ayarlarSesText1 : TextKey::ayarlarSesText0;
    }
    static constexpr TextKey themeLabel(int temaNo) {
        return temaNo == 1 ? TextKey::ayarlarTemaText1 : TextKey::ayarlarTemaText2;
    }

    // The maker and the contact address that the privacy policy and the terms give; both are
    // deployment settings of the build (NINESQUARE_MAKER_NAME, NINESQUARE_CONTACT_ADDRESS).
    static std::string_view makerName();
    static std::string_view contactAddress();
};

}  // namespace ninesquare
