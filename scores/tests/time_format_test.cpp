// The time text: hours, minutes, seconds and truncated milliseconds.
#include "scores/time_format.h"

#include <gtest/gtest.h>

#include <cmath>

// Milliseconds are truncated, so 59999.6 gives :999, not a rounded :1000; hours are not capped at
// two digits; negative, NaN and infinite times show as zeros; 360000 + 19800 is 6 min 19.8 s.
TEST(TimeFormatTest, WithAndWithoutMilliseconds)
{
    const struct {
        double ms;
        const char* without;
        const char* with;
    } cases[] = {
        {0, "00:00:00", "00:00:00:000"},
        {3661001, "01:01:01", "01:01:01:001"},
        {59999.6, "00:00:59", "00:00:59:999"},   // truncated, never ":1000"
        {59999.999, "00:00:59", "00:00:59:999"},
        {60000, "00:01:00", "00:01:00:000"},
        {360000 + 2200 * 9, "00:06:19", "00:06:19:800"},
        {0.9, "00:00:00", "00:00:00:000"},
        {100.0 * 3600000 + 5, "100:00:00", "100:00:00:005"},
        {-1500, "00:00:00", "00:00:00:000"},
        {NAN, "00:00:00", "00:00:00:000"},
        {INFINITY, "00:00:00", "00:00:00:000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(c.without, FormatTime(c.ms, false));
        EXPECT_EQ(c.with, FormatTime(c.ms, true));
    }
}

TEST(TimeFormatTest, HugeTimesStayBounded)
{
    // Far beyond any race: no overflow, a plain digit string.
    const std::string text = FormatTime(1e300, true);
    // The text stays short and has no minus sign, so the huge value did not overflow into a
    // negative count.
    EXPECT_LT(text.size(), 30u);
    EXPECT_EQ(std::string::npos, text.find('-')) << text;
}
