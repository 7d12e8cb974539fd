// Inside the catalogue: the shape of one language's column and the columns the language files define.
#pragma once

#include "i18n/text_keys.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace ninesquare::text {

// One text per key; an empty view means the language has no text of its own for that key yet,
// and the catalogue shows the English text in its place.
using TextColumn = std::array<std::string_view, kTextKeyCount>;

struct TextEntry {
    TextKey key;
    std::string_view text;
};

// Builds a column from (key, text) pairs in any order. Called in constant initialisation only, so
// a key given twice, an unknown key or an empty text stops the build instead of shipping.
constexpr TextColumn makeTextColumn(std::initializer_list<TextEntry> entries) {
    TextColumn column{};
    for (const TextEntry& entry : entries) {
        const auto index = static_cast<std::size_t>(entry.key);
        if (index >= kTextKeyCount) throw "text entry with an unknown key";
        if (!column[index].empty()) throw "text key given twice in one column";
        if (entry.text.empty()) throw "empty text: leave the key out to show English";
        column[index] = entry.text;
    }
    return column;
}

constexpr bool isComplete(const TextColumn& column) {
    for (std::string_view text : column) {
        if (text.empty()) return false;
    }
    return true;
}

// One column per language, named by its catalogue suffix; each lives in i18n/texts/<suffix>.cpp.
extern const TextColumn kTextsTr;
extern const TextColumn kTextsGe;
extern const TextColumn kTextsFr;
extern const TextColumn kTextsEs;
extern const TextColumn kTextsPor;
extern const TextColumn kTextsIt;
extern const TextColumn kTextsEng;
extern const TextColumn kTextsChi;
extern const TextColumn kTextsJp;
extern const TextColumn kTextsRus;
extern const TextColumn kTextsKor;

}  // namespace ninesquare::text
