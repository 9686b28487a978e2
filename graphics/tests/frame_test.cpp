// The frame operation on an empty scene.
#include "gl_fixture.h"

using FrameTest = GlFixture;

TEST_F(FrameTest, AnEmptyFrameIsFilledWithTheClearColour)
{
    RenderAndRead();
    EXPECT_EQ(CountPixels(Rgba{0, 0, 255, 255}), kWidth * kHeight) << "the start colour is opaque blue";

    // The change shows on the very next frame; alpha stays 255 because only red, green and blue
    // are passed.
    GrSetClearColor(10, 200, 30);
    RenderAndRead();
    EXPECT_EQ(CountPixels(Rgba{10, 200, 30, 255}), kWidth * kHeight);
}
