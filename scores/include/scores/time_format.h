#pragma once
// The time text of every race display: the race clock, the results and the
// high-score tables.
#include <string>

// "hh:mm:ss" of a time in milliseconds, or "hh:mm:ss:mmm" when
// withMilliseconds is set. Hours are not wrapped (100 hours print as "100").
// Milliseconds are truncated, never rounded, so 59 999.6 ms is "00:00:59:999".
// A negative or non-finite time prints as zero.
std::string FormatTime(double timeMs, bool withMilliseconds);
