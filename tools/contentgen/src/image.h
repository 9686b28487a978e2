#pragma once
// Image: an RGBA picture in floats that the generator paints with
// anti-aliased shapes and then saves as PNG, BMP or TGA.
// Coordinates are pixels, x to the right, y downwards, pixel centres at +0.5.
#include "color.h"

#include <functional>
#include <string>
#include <vector>

struct Point2 {
    float x = 0, y = 0;
};

class Image {
public:
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Pixel access; x, y must lie inside the image.
    Color& At(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    const Color& At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }

    // Paints colour c over pixel (x, y) with the given coverage (0..1),
    // alpha-compositing it over what is there. Outside pixels are ignored.
    void Blend(int x, int y, const Color& c, float coverage = 1.0f);

    // Sets every pixel to f(x, y) (pixel centre coordinates).
    void Fill(const std::function<Color(float x, float y)>& f);

    // Shapes, anti-aliased over about one pixel.
    void FillRect(float x0, float y0, float x1, float y1, const Color& c);
    void FillCircle(float cx, float cy, float radius, const Color& c);
    // Ring between two radii, limited to the angles a0..a1 (radians, measured
    // from +x towards -y, that is counter-clockwise as seen on screen).
    void FillArc(float cx, float cy, float innerRadius, float outerRadius, float a0, float a1, const Color& c);
    void Line(Point2 a, Point2 b, float width, const Color& c);
    // Filled polygon, any winding; edges anti-aliased.
    void FillPolygon(const std::vector<Point2>& points, const Color& c);
    void FillRoundedRect(float x0, float y0, float x1, float y1, float radius, const Color& c);

    // Draws another image over this one with its top-left corner at (x, y).
    void Draw(const Image& other, int x, int y);
    // A soft copy of the alpha: blurred by a box of the given radius, in colour c.
    Image Glow(int radius, const Color& c) const;

    // Writers. Return false (and print the file and reason to stderr) on failure.
    bool SavePng(const std::string& path) const;
    bool SaveBmp(const std::string& path) const; // 24-bit, alpha dropped
    bool SaveTga(const std::string& path) const; // 32-bit with alpha

private:
    // Runs cover(px, py) -> coverage over the pixels of a box and blends c.
    void Cover(float x0, float y0, float x1, float y1, const Color& c,
               const std::function<float(float px, float py)>& coverage);
    std::vector<unsigned char> Bytes(int channels) const;

    int m_Width, m_Height;
    std::vector<Color> m_Pixels;
};
