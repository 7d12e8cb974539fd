// Number formats every screen shares.
#include "i18n/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace ninesquare {

const NumberFormat& numberFormatFor(int languageCode) {
    static constexpr std::string_view kDot = ".", kComma = ",";
    static constexpr std::string_view kNarrowNoBreakSpace = "\u202F", kNoBreakSpace = "\u00A0";
    // Indexed by language code; slot 0 stands for every code without a language of its own.
    static constexpr std::array<NumberFormat, 12> kFormats = {{
        {kComma, 1},               // unknown codes: English
        {kDot, 1},                 // 1 Turkish
        {kDot, 1},                 // 2 German
        {kNarrowNoBreakSpace, 1},  // 3 French
        {kDot, 2},                 // 4 Spanish
        {kDot, 1},                 // 5 Portuguese
        {kDot, 1},                 // 6 Italian
        {kComma, 1},               // 7 English
        {kComma, 1},               // 8 Chinese
        {kComma, 1},               // 9 Japanese
        {kNoBreakSpace, 1},        // 10 Russian
        {kComma, 1},               // 11 Korean
    }};
    const bool known = languageCode >= 1 && languageCode < static_cast<int>(kFormats.size());
    return kFormats[known ? static_cast<std::size_t>(languageCode) : 0];
}

std::string formatN0(long long value, std::string_view separator) { return formatN0(value, NumberFormat{separator, 1}); }

std::string formatN0(long long value, const NumberFormat& format) {
    const std::string_view separator = format.groupSeparator;
    const bool negative = value < 0;
    // The magnitude as unsigned, so the smallest long long has one too.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size() + 1);
    if (negative) out += '-';
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    if (digits.size() < 3 + static_cast<std::size_t>(std::max(1, format.minimumGroupingDigits))) {
        out += digits;
        return out;
    }
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out += separator;
        out.append(digits, i, 3);
    }
    return out;
}

std::string formatTwoDigits(long long value) {
    if (value < 0) {
        unsigned long long magnitude = 0ULL - static_cast<unsigned long long>(value);
        std::string digits = std::to_string(magnitude);
        return "-" + (digits.size() < 2 ? "0" + digits : digits);
    }
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string formatMinutesSeconds(float seconds) {
    if (!std::isfinite(seconds)) seconds = 0.0f;
    const double t = seconds;
    const double minutes = std::floor(t / 60.0);
    const double rest = std::floor(std::fmod(t, 60.0));
    // Clamp to the range of long long so an absurd stored value cannot overflow the cast.
    auto whole = [](double v) -> long long {
        if (v >= 9.2e18) return 9200000000000000000LL;
        if (v <= -9.2e18) return -9200000000000000000LL;
        return static_cast<long long>(v);
    };
    return formatTwoDigits(whole(minutes)) + ":" + formatTwoDigits(whole(rest));
}

}  // namespace ninesquare
