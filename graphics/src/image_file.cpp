#include "image_file.h"

#include <cstdio>

#include "core/file_path.h"
#include "load_failure.h"

// The one translation unit that holds stb_image's code. Images wider or
// taller than 8192 pixels are refused: a damaged header must not make us
// allocate gigabytes.
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

bool LoadImageFile(const std::string& path, DecodedImage& image, std::string* whyNot)
{
    std::FILE* file = std::fopen(NativePath(path).c_str(), "rb");
    if (!file) {
        if (whyNot)
            *whyNot = OpenFailure(path);
        return false;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_file(file, &width, &height, &channels, 4);
    std::fclose(file);
    if (!pixels) {
        if (whyNot)
            *whyNot = std::string("not an image this program can read (") + stbi_failure_reason() + ")";
        return false;
    }
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}
