#pragma once
// Numbers in the track library's messages.
#include <cstdio>
#include <string>

// `value` with at most six significant digits ("46785", "1e+09", "nan").
inline std::string NumberText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
