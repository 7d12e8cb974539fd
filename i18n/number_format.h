// Number formats every screen shares: whole numbers with group separators ("N0") and
// minutes:seconds ("{0:00}:{1:00}").
#pragma once

#include <string>
#include <string_view>

namespace ninesquare {

// The invariant group separator: 1234567 -> "1,234,567".
inline constexpr std::string_view kGroupSeparator = ",";

// How one interface language writes whole numbers: the separator between groups of three
// digits, and how many digits the leading group needs before any separator is written (1: from
// 1,000 on; 2: from 10 000 on, as Spanish writes 1234 but 12.345).
struct NumberFormat {
    std::string_view groupSeparator;
    int minimumGroupingDigits = 1;
};

// The number format of the interface language with that code (1..11), from the common locale
// data of each language: "." for Turkish, German, Spanish, Portuguese and Italian, a narrow
// no-break space (U+202F) for French, a no-break space (U+00A0) for Russian, "," for English,
// Chinese, Japanese and Korean. Every other code gets the English one. A table of our own, so
// the result does not depend on the locales a machine has installed.
const NumberFormat& numberFormatFor(int languageCode);

// "N0": a whole number with a separator between groups of three digits and no decimals;
// negative numbers keep their minus sign ("-1,250").
std::string formatN0(long long value, const NumberFormat& format);
std::string formatN0(long long value, std::string_view separator = kGroupSeparator);
// "N0" in the number format of the interface language with that code: what screens show.
inline std::string formatN0(long long value, int languageCode) {
    return formatN0(value, numberFormatFor(languageCode));
}

// Plain decimal with at least two digits, zero-padded ("{0:00}"): 7 -> "07", 123 -> "123",
// -3 -> "-03".
std::string formatTwoDigits(long long value);

// "{0:00}:{1:00}" of floor(t / 60) and floor(t mod 60), each made whole first (the remainder
// takes the sign of t, as a floating remainder does). 0 -> "00:00", 75.9 -> "01:15",
// 3600 -> "60:00". Not-a-number and infinities read as 0.
std::string formatMinutesSeconds(float seconds);

}  // namespace ninesquare
