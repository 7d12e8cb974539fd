// The shared number formats: "N0" with group separators and "{0:00}:{1:00}" minutes:seconds.
#include "i18n/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ninesquare {
namespace {

// The sign must not count as a digit: -999 has four characters but takes no separator. The
// smallest long long has no positive counterpart in 64 bits, so simply negating it would overflow.
TEST(NumberFormat, GroupsThousandsAndKeepsTheSign) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},         {7, "7"},           {999, "999"},           {1000, "1,000"},
        {12345, "12,345"}, {1234567, "1,234,567"}, {-1250, "-1,250"}, {-999, "-999"},
        {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(formatN0(value), shown) << value;
    EXPECT_EQ(formatN0(1234567, "."), "1.234.567");
}

TEST(NumberFormat, EachLanguageGroupsWithItsOwnSeparator) {
    // The same numbers in every interface language: 0, 999, 1234, 12345, 1234567, -98765.
    const struct {
        // Code 0 and the unknown code 12 are both expected to group like English.
        int code;
        // Entry i is the expected text of values[i] below, so the two lists must keep the same
        // order and length. Spanish leaves 1234 ungrouped but writes 12.345, while French and
        // Russian use no-break spaces that take more than one byte in UTF-8.
        const char* shown[6];
    } table[] = {
        {1, {"0", "999", "1.234", "12.345", "1.234.567", "-98.765"}},                            // Turkish
        {2, {"0", "999", "1.234", "12.345", "1.234.567", "-98.765"}},                            // German
        {3, {"0", "999", "1\u202F234", "12\u202F345", "1\u202F234\u202F567", "-98\u202F765"}},  // French
        {4, {"0", "999", "1234", "12.345", "1.234.567", "-98.765"}},                             // Spanish
        {5, {"0", "999", "1.234", "12.345", "1.234.567", "-98.765"}},                            // Portuguese
        {6, {"0", "999", "1.234", "12.345", "1.234.567", "-98.765"}},                            // Italian
        {7, {"0", "999", "1,234", "12,345", "1,234,567", "-98,765"}},                            // English
        {8, {"0", "999", "1,234", "12,345", "1,234,567", "-98,765"}},                            // Chinese
        {9, {"0", "999", "1,234", "12,345", "1,234,567", "-98,765"}},                            // Japanese
        {10, {"0", "999", "1\u00A0234", "12\u00A0345", "1\u00A0234\u00A0567", "-98\u00A0765"}},  // Russian
        {11, {"0", "999", "1,234", "12,345", "1,234,567", "-98,765"}},                           // Korean
        {0, {"0", "999", "1,234", "12,345", "1,234,567", "-98,765"}},                            // not chosen yet
        {12, {"0", "999", "1,234", "12,345", "1,234,567", "-98,765"}},                           // unknown
    };
    const long long values[6] = {0, 999, 1234, 12345, 1234567, -98765};
    for (const auto& row : table)
        for (int i = 0; i < 6; ++i) EXPECT_EQ(formatN0(values[i], row.code), row.shown[i]) << "code " << row.code;
    // Counting the minus sign would make the leading group of -1234 look two characters long, as
    // in 12.345, and wrongly bring in the separator.
    EXPECT_EQ(formatN0(-1234, 4), "-1234") << "the sign is no digit of the leading group";
    EXPECT_EQ(formatN0(std::numeric_limits<long long>::min(), 2), "-9.223.372.036.854.775.808");
}

// Fractions are cut off, not rounded: 59.999 stays at 00:59. Minutes do not wrap into hours, so
// 6000 seconds give 100:00. For -1, the minutes round down to -1 and the remainder keeps its sign,
// hence "-01:-01".
TEST(NumberFormat, MinutesAndSecondsAreWholeAndZeroPadded) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00:00"},     {0.99f, "00:00"},    {59.999f, "00:59"}, {60.0f, "01:00"},   {75.9f, "01:15"},
        {3599.5f, "59:59"},  {3600.0f, "60:00"},  {6000.0f, "100:00"}, {-1.0f, "-01:-01"},
    };
    for (const auto& [t, shown] : cases) EXPECT_EQ(formatMinutesSeconds(t), shown) << t;
    // NaN and infinity have no integer value, and converting them to one is undefined in C++, so
    // both must come out as zero time.
    EXPECT_EQ(formatMinutesSeconds(std::nanf("")), "00:00");
    EXPECT_EQ(formatMinutesSeconds(std::numeric_limits<float>::infinity()), "00:00");
    EXPECT_EQ(formatTwoDigits(5), "05");
    // Two digits are a minimum width, so longer numbers are not cut.
    EXPECT_EQ(formatTwoDigits(123), "123");
}

}  // namespace
}  // namespace ninesquare
