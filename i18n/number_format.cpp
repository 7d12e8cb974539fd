// Number formats every screen shares.
#include "i18n/number_format.h"

#include <cmath>
#include <cstdlib>

namespace ninesquare {

std::string formatN0(long long value, std::string_view separator) {
    const bool negative = value < 0;
    // The magnitude as unsigned, so the smallest long long has one too.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size() + 1);
    if (negative) out += '-';
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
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
