/*
 * Checks WritePng by writing a 2 by 2 image, reading it back with stb_image and comparing every
 * byte. It then checks that a missing folder, a zero width and null pixels each make WritePng
 * return false.
 */
#include "platform/png_writer.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(PngWriterTest, WritesPixelsTopRowFirst)
{
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255,   // top row: red, green
                              0, 0, 255, 255, 255, 255, 255, 128}; // bottom row: blue, half-clear white
    const std::string path = ::testing::TempDir() + "png_writer_test.png";
    ASSERT_TRUE(WritePng(path.c_str(), 2, 2, pixels));

    int width = 0, height = 0, channels = 0;
    // Asking stb_image for 4 channels returns RGBA whatever the file stores, so the bytes compare
    // directly with the input.
    uint8_t* read = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(std::vector<uint8_t>(read, read + 16), std::vector<uint8_t>(pixels, pixels + 16));
    stbi_image_free(read);
    std::remove(path.c_str());
}

TEST(PngWriterTest, ReportsWhatCannotBeWritten)
{
    const uint8_t pixel[4] = {};
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WritePng("/nonexistent-folder/shot.png", 1, 1, pixel));
    EXPECT_FALSE(WritePng("shot.png", 0, 1, pixel));
    EXPECT_FALSE(WritePng("shot.png", 1, 1, nullptr));
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Only the folder failure is checked for its path, although the other two calls also print.
    EXPECT_NE(err.find("/nonexistent-folder/shot.png"), std::string::npos);
}

} // namespace
