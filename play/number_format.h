// Whole numbers for display: "N0" (rounded, group separators of the player's number format) and
// "0" (rounded, plain).
#pragma once

#include <string>

namespace ninesquare {

// The group separator of the number format that goes with a system language code ("en" ->
// ",", "tr" -> ".", "fr" -> a narrow no-break space, ...); "," for any code it does not know.
std::string groupSeparatorFor(const std::string& languageCode);

// `value` rounded to a whole number (halves away from zero), digits grouped by three with
// `separator`: formatN0(12345.5, ",") == "12,346", formatN0(-1000, ".") == "-1.000".
std::string formatN0(double value, const std::string& separator);

// `value` rounded to a whole number (halves away from zero), no separators: "601", "-3".
std::string formatWhole(double value);

}  // namespace ninesquare
