/*
 * Saves tightly packed RGBA pixels as a PNG through stb_image_write, reporting any refusal on
 * stderr and returning false.
 */
#include "platform/png_writer.h"

#include "core/file_path.h"

#include <cstdio>
#include <string>

// Kept private to this file so another user of stb_image_write cannot clash.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

bool WritePng(const char* path, int width, int height, const uint8_t* pixels)
{
    if (!path || !pixels || width <= 0 || height <= 0) {
        std::fprintf(stderr, "Cannot write PNG \"%s\": no image\n", path ? path : "");
        return false;
    }
    const std::string file = NativePath(path);
    // There are four channels and each row is width * 4 bytes, so a 2-wide image takes 8 bytes per
    // row, top row first.
    if (!stbi_write_png(file.c_str(), width, height, 4, pixels, width * 4)) {
        std::fprintf(stderr, "Cannot write PNG \"%s\"\n", file.c_str());
        return false;
    }
    return true;
}
