#pragma once
// printf into a std::string, for the fixed text layouts of the data files.
#include <cstdio>
#include <string>

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    int size = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<size_t>(size > 0 ? size : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}
