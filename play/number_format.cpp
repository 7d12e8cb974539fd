// Whole-number display formats shared by the score panel, the level bar and the statistics.
#include "play/number_format.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace ninesquare {

std::string groupSeparatorFor(const std::string& languageCode) {
    // Only the part before the first hyphen counts: "pt-BR" is looked up as "pt". Without a hyphen
    // find gives npos, and substr then keeps the whole code.
    const std::string_view lang = std::string_view(languageCode).substr(0, languageCode.find('-'));
    if (lang == "tr" || lang == "de" || lang == "es" || lang == "it" || lang == "pt" || lang == "id" ||
        lang == "nl" || lang == "da")
        return ".";
    if (lang == "fr") return "\u202F";  // narrow no-break space
    if (lang == "ru" || lang == "uk" || lang == "pl" || lang == "cs" || lang == "sv" || lang == "fi" ||
        lang == "nb")
        return "\u00A0";  // no-break space
    return ",";
}

namespace {

long long roundWhole(double value) {
    // llround has no defined result for NaN or infinity, so these show as 0.
    if (!std::isfinite(value)) return 0;
    return std::llround(value);
}

}  // namespace

std::string formatN0(double value, const std::string& separator) {
    const long long whole = roundWhole(value);
    // Negating in unsigned arithmetic keeps the smallest long long from overflowing. The sign
    // comes from the rounded number, so -0.4 gives "0", not "-0".
    std::string digits = std::to_string(whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                                  : static_cast<unsigned long long>(whole));
    std::string out;
    if (whole < 0) out = "-";
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes in where a multiple of three digits is left: "12346" gets one at i = 2.
        // The i > 0 test keeps "123" from starting with one.
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string formatWhole(double value) { return std::to_string(roundWhole(value)); }

}  // namespace ninesquare
