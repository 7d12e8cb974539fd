// The text catalogue's lookups: language codes to columns, with English wherever a text is missing.
#include "i18n/language_resources.h"

#include "i18n/deployment.h"
#include "i18n/text_column.h"
#include "platform/log.h"

#include <array>
#include <string>

namespace ninesquare {
namespace {

// A row's position is its code minus one, and the lookups index by it without searching. The last
// two tags differ only for Chinese, where the font needs "zh-CN" but the system language is
// matched as "zh".
constexpr std::array<Language, LanguageResources::kLanguageCount> kLanguages = {{
    {1, "Tr", "Turkish", "Türkçe", "tr", "tr"},
    {2, "Ge", "German", "Deutsch", "de", "de"},
    {3, "Fr", "French", "Français", "fr", "fr"},
    {4, "Es", "Spanish", "Español", "es", "es"},
    {5, "Por", "Portuguese", "Português", "pt", "pt"},
    {6, "It", "Italian", "Italiano", "it", "it"},
    {7, "Eng", "English", "English", "en", "en"},
    {8, "Chi", "Chinese", "中文", "zh-CN", "zh"},
    {9, "Jp", "Japanese", "日本語", "ja", "ja"},
    {10, "Rus", "Russian", "Русский", "ru", "ru"},
    {11, "Kor", "Korean", "한국어", "ko", "ko"},
}};

// Proves at compile time what the lookups rely on: row i has code i + 1, and the row at kEnglish -
// 1 is English. A row inserted or moved without renumbering stops the build.
constexpr bool languagesInCodeOrder() {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].code != static_cast<int>(i) + 1) return false;
    }
    return kLanguages[LanguageResources::kEnglish - 1].suffix == "Eng";
}
static_assert(languagesInCodeOrder());

// Indexed by language code; slot 0 stands for every code without a language of its own.
constexpr std::array<const text::ColumnView*, LanguageResources::kLanguageCount + 1> kColumns = {
    &text::kTextsEng, &text::kTextsTr,  &text::kTextsGe,  &text::kTextsFr,
    &text::kTextsEs,  &text::kTextsPor, &text::kTextsIt,  &text::kTextsEng,
    &text::kTextsChi, &text::kTextsJp,  &text::kTextsRus, &text::kTextsKor,
};

// The range test comes before the cast, so a negative code cannot turn into a huge index. Code 3
// gives the French column; -1, 0 and 12 all give slot 0, English.
const text::ColumnView& columnFor(int languageCode) {
    return *kColumns[LanguageResources::isLanguageCode(languageCode)
                         ? static_cast<std::size_t>(languageCode)
                         : 0];
}

// Guards against values cast to TextKey from outside the list, which would index past the end of a
// column.
bool isKnownKey(TextKey key) { return static_cast<std::size_t>(key) < kTextKeyCount; }

// Built by turning each entry of the key list into its own name, so names and keys cannot drift
// apart when a key is added.
constexpr text::TextColumn kKeyNameColumn = {
#define NINESQUARE_TEXT_KEY_NAME(name) #name,
    NINESQUARE_TEXT_KEYS(NINESQUARE_TEXT_KEY_NAME)
#undef NINESQUARE_TEXT_KEY_NAME
};
// The column is passed twice: first to work out the byte count, which must be a template argument,
// then to be packed into that size.
constexpr auto kPackedKeyNames = text::packColumn<text::packedBytes(kKeyNameColumn)>(kKeyNameColumn);
constexpr text::ColumnView kKeyNames = kPackedKeyNames.view();

}  // namespace

std::string_view textKeyName(TextKey key) {
    return isKnownKey(key) ? kKeyNames[static_cast<std::size_t>(key)] : std::string_view{};
}

// A linear search with an exact, case-sensitive match.
std::optional<TextKey> textKeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kTextKeyCount; ++i) {
        if (kKeyNames[i] == name) return static_cast<TextKey>(i);
    }
    return std::nullopt;
}

std::string_view LanguageResources::text(int languageCode, TextKey key) {
    if (!isKnownKey(key)) {
        Log::write("LanguageResources: unknown text key " +
                   std::to_string(static_cast<unsigned>(key)));
        return {};
    }
    const auto index = static_cast<std::size_t>(key);
    const std::string_view own = columnFor(languageCode)[index];
    // An empty entry is how a column marks a missing text. If the English entry is empty too, the
    // caller gets an empty view, with no log line.
    return own.empty() ? text::kTextsEng[index] : own;
}

// For code 7 the own column is English itself, so the answer is true wherever English has a text.
// Code 0 gives false although text() shows English for it.
bool LanguageResources::hasOwnText(int languageCode, TextKey key) {
    if (!isKnownKey(key) || !isLanguageCode(languageCode)) return false;
    return !columnFor(languageCode)[static_cast<std::size_t>(key)].empty();
}

std::span<const Language, LanguageResources::kLanguageCount> LanguageResources::languages() {
    return kLanguages;
}

// Code 8 reads row 7, Chinese; code 0 is replaced by kEnglish and reads row 6.
const Language& LanguageResources::language(int languageCode) {
    return kLanguages[static_cast<std::size_t>(
        (isLanguageCode(languageCode) ? languageCode : kEnglish) - 1)];
}

std::string_view LanguageResources::makerName() { return NINESQUARE_MAKER_NAME; }

std::string_view LanguageResources::contactAddress() { return NINESQUARE_CONTACT_ADDRESS; }

}  // namespace ninesquare
