// Inside the catalogue: the shape of one language's column and the columns the language files define.
#pragma once

#include "i18n/text_keys.h"

#include <array>
#include <cstddef>
#include <cstdint>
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

// What the program keeps of a column: its texts one after another, each with its NUL, and
// where each text's NUL ends (offsets into `text`). A text of length 0 is one the language
// leaves to English. The string_view columns above exist only while compiling: a browser
// downloads the texts, not a pointer and a length for each of them.
struct ColumnView {
    const char* text = nullptr;
    const std::uint16_t* ends = nullptr;
    constexpr std::string_view operator[](std::size_t index) const {
        const std::size_t begin = index == 0 ? 0 : ends[index - 1];
        return {text + begin, static_cast<std::size_t>(ends[index] - begin - 1u)};
    }
};

template <std::size_t Bytes>
struct PackedColumn {
    std::array<char, Bytes> text{};
    std::array<std::uint16_t, kTextKeyCount> ends{};
    constexpr ColumnView view() const { return {text.data(), ends.data()}; }
};

// The bytes a column takes packed: every text and its NUL.
constexpr std::size_t packedBytes(const TextColumn& column) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < column.size(); ++i) n += column[i].size() + 1;
    return n;
}

template <std::size_t Bytes>
constexpr PackedColumn<Bytes> packColumn(const TextColumn& column) {
    static_assert(Bytes <= 0xFFFF, "a column's texts must fit in 64 KB");
    PackedColumn<Bytes> packed;
    std::size_t at = 0;
    for (std::size_t i = 0; i < column.size(); ++i) {
        for (char c : column[i]) packed.text[at++] = c;
        packed.text[at++] = '\0';
        packed.ends[i] = static_cast<std::uint16_t>(at);
    }
    if (at != Bytes) throw "packColumn: the size is not packedBytes(column)";
    return packed;
}

// One column per language, named by its catalogue suffix; each lives in i18n/texts/<suffix>.cpp.
extern const ColumnView kTextsTr;
extern const ColumnView kTextsGe;
extern const ColumnView kTextsFr;
extern const ColumnView kTextsEs;
extern const ColumnView kTextsPor;
extern const ColumnView kTextsIt;
extern const ColumnView kTextsEng;
extern const ColumnView kTextsChi;
extern const ColumnView kTextsJp;
extern const ColumnView kTextsRus;
extern const ColumnView kTextsKor;

}  // namespace ninesquare::text
