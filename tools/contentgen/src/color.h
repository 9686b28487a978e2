#pragma once
// Colour: straight (not premultiplied) RGBA in 0..1, the working format of
// every image the generator paints. Converted to bytes only when saved.
#include <algorithm>

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color Scaled(float k) const { return {r * k, g * k, b * k, a}; }
};

// Linear blend of two colours, t = 0 gives a, t = 1 gives b.
inline Color Mix(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Colour from 0..255 bytes, as palettes are usually written down.
inline Color Rgb(int r, int g, int b, int a = 255)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
