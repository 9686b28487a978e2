/*
 * Splits a time into hours, minutes, seconds and milliseconds by integer division of the truncated
 * millisecond count and prints them with snprintf.
 */
#include "scores/time_format.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

std::string FormatTime(double timeMs, bool withMilliseconds)
{
    // Whole milliseconds, truncated; 64 bits so no time of a real run overflows.
    const int64_t c = std::isfinite(timeMs) && timeMs > 0 ? static_cast<int64_t>(std::fmin(timeMs, 9.0e15)) : 0;
    const int64_t hours = c / 3600000;
    // For 3723456 ms: 1 hour, 62 - 60 = 2 minutes, 3723 - 3720 = 3 seconds and 456 ms, printed
    // "01:02:03:456".
    const int64_t minutes = c / 60000 - hours * 60;
    const int64_t seconds = c / 1000 - (c / 60000) * 60;
    const int64_t milliseconds = c - (c / 1000) * 1000;

    char text[64];
    if (withMilliseconds)
        std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64 ":%02" PRId64 ":%03" PRId64, hours, minutes,
                      seconds, milliseconds);
    else
        std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, hours, minutes, seconds);
    return text;
}
