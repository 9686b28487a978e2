// Queued lines and points, drawn offscreen and read back.
#include "gl_fixture.h"

#include "line_queue.h"

namespace {

// Colours are packed as alpha, red, green, blue, so this value is opaque green.
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr Rgba kGreenPixel{0, 255, 0, 255};

CustomVertexXYZCUV Vertex(float x, float y, float z, uint32_t color = kGreen)
{
    CustomVertexXYZCUV v;
    v.x = x;
    v.y = y;
    v.z = z;
    v.color = color;
    return v;
}

class LinesTest : public GlFixture {
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        GrSetClearColor(0, 0, 0);
        GrSetOrthoProjection(); // one unit per pixel, origin at the centre, y up
    }
};

TEST_F(LinesTest, ALineAppearsWhereTheOrthographicProjectionPutsIt)
{
    const CustomVertexXYZCUV line[] = {Vertex(-40.5f, 10.5f, 0.5f), Vertex(39.5f, 10.5f, 0.5f)};
    GrDrawLines(line, 2);
    RenderAndRead();
    // y = 10.5 lies in pixel row 120/2 - 11 = 49; x runs over pixels 40..119.
    const int row = kHeight / 2 - 11;
    // At least 78 of the 80 pixels must be green, which leaves the rasteriser room to drop an end
    // pixel.
    EXPECT_GE(CountPixels(40, row, 120, row + 1, [](Rgba c) { return c == kGreenPixel; }), 78);
    EXPECT_EQ(CountPixels(kGreenPixel), CountPixels(0, row, kWidth, row + 1, [](Rgba c) { return c == kGreenPixel; }))
        << "nothing drawn off the line's row";
}

TEST_F(LinesTest, ColoursAreReadAsAlphaRedGreenBlue)
{
    const CustomVertexXYZCUV line[] = {Vertex(-50, 0.5f, 0.5f, 0xFF123456), Vertex(50, 0.5f, 0.5f, 0xFF123456)};
    GrDrawLines(line, 2);
    RenderAndRead();
    // y = 0.5 lands in row 59, one above the centre row 60, by the same rule as the first test.
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2 - 1), (Rgba{0x12, 0x34, 0x56, 255}));
}

TEST_F(LinesTest, PointsAreFivePixelsWide)
{
    const CustomVertexXYZCUV point = Vertex(0, 0, 0.5f);
    GrDrawPoints(&point, 1);
    RenderAndRead();
    // The 25 pixels form a 5 by 5 square, and all of them lie in columns 77 to 82 and rows 57 to
    // 62 around the centre.
    EXPECT_EQ(CountPixels(kGreenPixel), 25);
    EXPECT_EQ(CountPixels(kWidth / 2 - 3, kHeight / 2 - 3, kWidth / 2 + 3, kHeight / 2 + 3,
                          [](Rgba c) { return c == kGreenPixel; }),
              25);
}

TEST_F(LinesTest, BatchesDrawWholePairsAndEveryPointThenEmpty)
{
    CustomVertexXYZCUV five[5];
    for (int i = 0; i < 5; ++i)
        five[i] = Vertex(float(i * 10 - 20), float(i * 5), 0.5f);
    // Five vertices queue one batch. Drawn as pairs they make two segments, and the fifth vertex
    // is left over.
    GrDrawLines(five, 5);
    EXPECT_EQ(LineQueueCount(), 1);
    GrRenderFrame();
    EXPECT_EQ(LineQueueLastDrawnPrimitives(), 2) << "5 vertices make 2 segments";
    EXPECT_EQ(LineQueueCount(), 0);

    GrDrawPoints(five, 5);
    GrRenderFrame();
    EXPECT_EQ(LineQueueLastDrawnPrimitives(), 5);

    // A null pointer or a zero count queues nothing.
    GrDrawLines(nullptr, 4);
    GrDrawLines(five, 0);
    EXPECT_EQ(LineQueueCount(), 0) << "nothing to copy, nothing queued";
}

TEST_F(LinesTest, TheCallersVerticesAreCopied)
{
    CustomVertexXYZCUV line[] = {Vertex(-50, 0.5f, 0.5f), Vertex(50, 0.5f, 0.5f)};
    GrDrawLines(line, 2);
    line[0].color = line[1].color = 0xFFFF0000; // changed after queuing: not drawn
    RenderAndRead();
    // More than 90 of the line's 100 pixels are green, so the colour copied at queue time is
    // drawn, not the red set afterwards.
    EXPECT_GT(CountPixels(kGreenPixel), 90);
    // The second frame draws with an empty queue.
    RenderAndRead();
    EXPECT_EQ(CountPixels(kGreenPixel), 0) << "a batch lives for one frame";
}

TEST_F(LinesTest, LinesIgnoreTheCameraAndUseTheProjection)
{
    // This camera is far from the origin, so lines passed through it would not land where the
    // checks below look.
    GrAddCamera(500, 500, -500, 0, 0, 0, 0, 1, 0);
    GrSetCurrentCamera(0);
    GrSetPerspectiveProjection();
    // In front of the near plane (depth 1) nothing shows; at depth 5 the
    // line crosses the middle of the screen.
    const CustomVertexXYZCUV behind[] = {Vertex(-1, 0, 0.7f), Vertex(1, 0, 0.7f)};
    const CustomVertexXYZCUV ahead[] = {Vertex(-1, 0.01f, 5), Vertex(1, 0.01f, 5)};
    GrDrawLines(behind, 2);
    RenderAndRead();
    EXPECT_EQ(CountPixels(kGreenPixel), 0);
    GrDrawLines(ahead, 2);
    RenderAndRead();
    EXPECT_GT(CountPixels(0, kHeight / 2 - 2, kWidth, kHeight / 2 + 2, [](Rgba c) { return c == kGreenPixel; }), 10);
    // Removes the camera added above.
    GrClearCameras();
}

} // namespace
