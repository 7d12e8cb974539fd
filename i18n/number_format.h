// Number formats every screen shares: whole numbers with group separators ("N0") and
// minutes:seconds ("{0:00}:{1:00}").
#pragma once

#include <string>
#include <string_view>

namespace ninesquare {

// The group separator of the number format the game shows. The device offers no number format
// of its own, so the game uses the invariant one: 1234567 -> "1,234,567".
inline constexpr std::string_view kGroupSeparator = ",";

// "N0": a whole number with a separator between groups of three digits and no decimals;
// negative numbers keep their minus sign ("-1,250").
std::string formatN0(long long value, std::string_view separator = kGroupSeparator);

// Plain decimal with at least two digits, zero-padded ("{0:00}"): 7 -> "07", 123 -> "123",
// -3 -> "-03".
std::string formatTwoDigits(long long value);

// "{0:00}:{1:00}" of floor(t / 60) and floor(t mod 60), each made whole first (the remainder
// takes the sign of t, as a floating remainder does). 0 -> "00:00", 75.9 -> "01:15",
// 3600 -> "60:00". Not-a-number and infinities read as 0.
std::string formatMinutesSeconds(float seconds);

}  // namespace ninesquare
