/*
 * Software rasteriser for float RGBA images: each shape supplies a per-pixel coverage function,
 * Cover evaluates it at pixel centres over the shape's bounding box, and Blend composites the
 * colour with straight-alpha "over". All shapes except FillRect derive coverage from a signed
 * distance, where distance 0 gives 0.5 and the edge fades over one pixel. Glow builds a blurred
 * alpha halo, Bytes quantises to 8 bits, and the Save methods pass those bytes to stb_image_write.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Coverage of a pixel by a shape at signed distance d (negative inside).
float Coverage(float d) { return Clamp01(0.5f - d); }

float SegmentDistance(Point2 p, Point2 a, Point2 b)
{
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // t projects p onto the segment and is clamped to 0..1 so the nearest point stays between the
    // ends; a zero-length segment measures from a.
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    float ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

} // namespace

Image::Image(int width, int height, Color fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height, fill)
{
}

void Image::Blend(int x, int y, const Color& c, float coverage)
{
    // Writes outside the image are dropped, so shapes may run past its edges.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0)
        return;
    Color& d = At(x, y);
    float sa = Clamp01(c.a * coverage);
    // Colours are weighted by their alphas and divided by the result alpha: 50% white over opaque
    // black gives sa 0.5, outA 1 and r 0.5.
    float outA = sa + d.a * (1 - sa);
    // Both source and destination are fully transparent here, so the division below would be by
    // zero.
    if (outA <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    d.r = (c.r * sa + d.r * d.a * (1 - sa)) / outA;
    d.g = (c.g * sa + d.g * d.a * (1 - sa)) / outA;
    d.b = (c.b * sa + d.b * d.a * (1 - sa)) / outA;
    d.a = outA;
}

void Image::Fill(const std::function<Color(float x, float y)>& f)
{
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            At(x, y) = f(x + 0.5f, y + 0.5f);
}

void Image::Cover(float x0, float y0, float x1, float y1, const Color& c,
                  const std::function<float(float px, float py)>& coverage)
{
    // The box grows by one pixel on each side for the antialiased fringe and is clamped to the
    // image.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(m_Width - 1, static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(m_Height - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x)
            Blend(x, y, c, coverage(x + 0.5f, y + 0.5f));
}

void Image::FillRect(float x0, float y0, float x1, float y1, const Color& c)
{
    Cover(x0, y0, x1, y1, c, [&](float px, float py) {
        // Exact overlap of a unit pixel with the rectangle: with x0 = 2.25 and the pixel centre at
        // 2.5, min(3, x1) - max(2, 2.25) = 0.75.
        float cx = Clamp01(std::min(px + 0.5f, x1) - std::max(px - 0.5f, x0));
        float cy = Clamp01(std::min(py + 0.5f, y1) - std::max(py - 0.5f, y0));
        return cx * cy;
    });
}

void Image::FillCircle(float cx, float cy, float radius, const Color& c)
{
    Cover(cx - radius, cy - radius, cx + radius, cy + radius, c,
          [&](float px, float py) { return Coverage(std::hypot(px - cx, py - cy) - radius); });
}

void Image::FillArc(float cx, float cy, float innerRadius, float outerRadius, float a0, float a1, const Color& c)
{
    Cover(cx - outerRadius, cy - outerRadius, cx + outerRadius, cy + outerRadius, c, [&](float px, float py) {
        // dy is flipped so angles run counter-clockwise on screen with y pointing down.
        float dx = px - cx, dy = cy - py;
        float r = std::hypot(dx, dy);
        float radial = std::max(r - outerRadius, innerRadius - r);
        float a = std::atan2(dy, dx);
        // Distance outside the angular range, measured along the circle.
        float mid = 0.5f * (a0 + a1), half = 0.5f * (a1 - a0);
        // remainder wraps the difference into -pi..pi, so a range that crosses the ±pi seam still
        // works.
        float off = std::remainder(a - mid, 2 * kPi);
        // Radians outside the range times the radius gives pixels; max(r, 1) keeps the distance
        // nonzero near the centre.
        float angular = (std::fabs(off) - half) * std::max(r, 1.0f);
        // Taking the larger distance makes a pixel count as inside only when it is inside both the
        // ring and the angular range.
        return Coverage(std::max(radial, angular));
    });
}

void Image::Line(Point2 a, Point2 b, float width, const Color& c)
{
    float h = width * 0.5f;
    Cover(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h, c,
          [&](float px, float py) { return Coverage(SegmentDistance({px, py}, a, b) - h); });
}

void Image::FillPolygon(const std::vector<Point2>& points, const Color& c)
{
    if (points.size() < 3)
        return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point2& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Cover(x0, y0, x1, y1, c, [&](float px, float py) {
        bool inside = false;
        float nearest = 1e9f;
        // Even-odd crossing test; j trails i, so the closing edge from the last point to the first
        // is tested too.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point2 &a = points[i], &b = points[j];
            // The first condition guarantees a.y != b.y, so the division cannot be by zero.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
            nearest = std::min(nearest, SegmentDistance({px, py}, a, b));
        }
        return Coverage(inside ? -nearest : nearest);
    });
}

void Image::FillRoundedRect(float x0, float y0, float x1, float y1, float radius, const Color& c)
{
    Cover(x0, y0, x1, y1, c, [&](float px, float py) {
        // qx and qy measure how far the pixel lies beyond the rectangle shrunk by radius on each
        // side, giving a rounded-box signed distance.
        float qx = std::fabs(px - 0.5f * (x0 + x1)) - (0.5f * (x1 - x0) - radius);
        float qy = std::fabs(py - 0.5f * (y0 + y1)) - (0.5f * (y1 - y0) - radius);
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return Coverage(outside + std::min(std::max(qx, qy), 0.0f) - radius);
    });
}

void Image::Draw(const Image& other, int x, int y)
{
    for (int sy = 0; sy < other.Height(); ++sy)
        for (int sx = 0; sx < other.Width(); ++sx)
            Blend(x + sx, y + sy, other.At(sx, sy));
}

Image Image::Glow(int radius, const Color& c) const
{
    // Two separable box passes over the alpha channel, each a running sum so
    // the cost does not grow with the radius.
    auto boxPass = [radius](const std::vector<float>& in, int count, int length, size_t stride, size_t lineStride) {
        std::vector<float> out(in.size());
        float norm = 1.0f / (2 * radius + 1);
        for (int line = 0; line < count; ++line) {
            size_t base = line * lineStride;
            auto sample = [&](int i) { return in[base + std::clamp(i, 0, length - 1) * stride]; };
            float sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += sample(k);
            for (int i = 0; i < length; ++i) {
                out[base + i * stride] = sum * norm;
                // Slides the window one step: the sample entering on the right is added and the
                // one leaving on the left is subtracted.
                sum += sample(i + radius + 1) - sample(i - radius);
            }
        }
        return out;
    };
    std::vector<float> alpha(m_Pixels.size());
    for (size_t i = 0; i < m_Pixels.size(); ++i)
        alpha[i] = m_Pixels[i].a;
    std::vector<float> rows = boxPass(alpha, m_Height, m_Width, 1, m_Width);
    // Rows first, then columns, so the halo is a square box blur 2 * radius + 1 pixels wide.
    std::vector<float> both = boxPass(rows, m_Width, m_Height, m_Width, 1);
    Image out(m_Width, m_Height);
    for (size_t i = 0; i < m_Pixels.size(); ++i)
        out.m_Pixels[i] = c.WithAlpha(Clamp01(both[i] * c.a));
    return out;
}

std::vector<unsigned char> Image::Bytes(int channels) const
{
    std::vector<unsigned char> bytes(m_Pixels.size() * channels);
    // Values are clamped and rounded: 0.5 gives 127.5, which rounds to 128.
    auto toByte = [](float v) { return static_cast<unsigned char>(std::lround(Clamp01(v) * 255.0f)); };
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        const Color& c = m_Pixels[i];
        bytes[i * channels + 0] = toByte(c.r);
        bytes[i * channels + 1] = toByte(c.g);
        bytes[i * channels + 2] = toByte(c.b);
        // With three channels alpha is dropped, as SaveBmp requests.
        if (channels == 4)
            bytes[i * channels + 3] = toByte(c.a);
    }
    return bytes;
}

namespace {

bool Report(bool ok, const std::string& path)
{
    if (!ok)
        std::fprintf(stderr, "contentgen: cannot write image %s\n", path.c_str());
    return ok;
}

} // namespace

bool Image::SavePng(const std::string& path) const
{
    std::vector<unsigned char> bytes = Bytes(4);
    return Report(stbi_write_png(path.c_str(), m_Width, m_Height, 4, bytes.data(), m_Width * 4) != 0, path);
}

bool Image::SaveBmp(const std::string& path) const
{
    std::vector<unsigned char> bytes = Bytes(3);
    return Report(stbi_write_bmp(path.c_str(), m_Width, m_Height, 3, bytes.data()) != 0, path);
}

bool Image::SaveTga(const std::string& path) const
{
    std::vector<unsigned char> bytes = Bytes(4);
    // The stb flag is global, so it is set before every TGA write.
    stbi_write_tga_with_rle = 0; // plain TGA: every reader understands it
    return Report(stbi_write_tga(path.c_str(), m_Width, m_Height, 4, bytes.data()) != 0, path);
}
