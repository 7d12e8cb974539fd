// The shared number formats: "N0" with group separators and "{0:00}:{1:00}" minutes:seconds.
#include "i18n/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ninesquare {
namespace {

TEST(NumberFormat, GroupsThousandsAndKeepsTheSign) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},         {7, "7"},           {999, "999"},           {1000, "1,000"},
        {12345, "12,345"}, {1234567, "1,234,567"}, {-1250, "-1,250"}, {-999, "-999"},
        {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(formatN0(value), shown) << value;
    EXPECT_EQ(formatN0(1234567, "."), "1.234.567");
}

TEST(NumberFormat, MinutesAndSecondsAreWholeAndZeroPadded) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00:00"},     {0.99f, "00:00"},    {59.999f, "00:59"}, {60.0f, "01:00"},   {75.9f, "01:15"},
        {3599.5f, "59:59"},  {3600.0f, "60:00"},  {6000.0f, "100:00"}, {-1.0f, "-01:-01"},
    };
    for (const auto& [t, shown] : cases) EXPECT_EQ(formatMinutesSeconds(t), shown) << t;
    EXPECT_EQ(formatMinutesSeconds(std::nanf("")), "00:00");
    EXPECT_EQ(formatMinutesSeconds(std::numeric_limits<float>::infinity()), "00:00");
    EXPECT_EQ(formatTwoDigits(5), "05");
    EXPECT_EQ(formatTwoDigits(123), "123");
}

}  // namespace
}  // namespace ninesquare
