#pragma once
// GlFixture: the graphics library started offscreen at a small size for one
// test, with helpers to render a frame and look at its pixels.
//
// Tests run with SDL_VIDEODRIVER=offscreen (see the test helper in CMake), so
// this needs no display: Mesa's software renderer draws and glReadPixels
// returns what was drawn. Message boxes go to stderr and their record.
#include "device.h"

#include "graphics/gr.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

class GlFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override
    {
        SetMessageBoxesHeadless(true);
        ClearShownMessages();
        ASSERT_EQ(GrInitialize("Vellomar test", kWidth, kHeight, 32, false), 0);
    }

    void TearDown() override { GrShutdown(); }

    // Renders one frame and reads it back (top row first).
    void RenderAndRead(int lightingMode = 0)
    {
        GrRenderFrame(lightingMode);
        ReadBack();
    }

    void ReadBack()
    {
        std::vector<uint8_t> bytes;
        int width = 0, height = 0;
        ASSERT_TRUE(DeviceReadPixels(&bytes, &width, &height));
        ASSERT_EQ(width, kWidth);
        ASSERT_EQ(height, kHeight);
        m_Pixels.assign(reinterpret_cast<const Rgba*>(bytes.data()),
                        reinterpret_cast<const Rgba*>(bytes.data()) + bytes.size() / 4);
    }

    // Pixel (x, y) of the last read frame, from the top-left corner.
    Rgba Pixel(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * kWidth + x]; }

    // Pixels in the rectangle [x0, x1) x [y0, y1) for which match is true.
    template <typename Match>
    int CountPixels(int x0, int y0, int x1, int y1, Match match) const
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += match(Pixel(x, y)) ? 1 : 0;
        return count;
    }

    int CountPixels(Rgba color) const
    {
        return CountPixels(0, 0, kWidth, kHeight, [&](Rgba c) { return c == color; });
    }

    std::vector<Rgba> m_Pixels;
};
