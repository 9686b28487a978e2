#include "image_file.h"

#include <algorithm>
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

namespace {

// The file stb_image decodes from, read through callbacks so a read past
// the end is seen: stb_image gives a cut-off BMP or TGA back without a word,
// its missing part zero. The first 128 bytes (one buffer of stb_image) are
// where it tries one format after another, so only a read past the end of a
// longer file counts.
struct ImageSource {
    std::FILE* file = nullptr;
    size_t delivered = 0;
    bool readPastEnd = false;
};

constexpr size_t kProbeBytes = 128;

int ReadImageBytes(void* user, char* data, int size)
{
    auto* source = static_cast<ImageSource*>(user);
    const size_t got = std::fread(data, 1, static_cast<size_t>(size), source->file);
    if (got == 0 && size > 0 && source->delivered >= kProbeBytes)
        source->readPastEnd = true;
    source->delivered += got;
    return static_cast<int>(got);
}

void SkipImageBytes(void* user, int count)
{
    std::fseek(static_cast<ImageSource*>(user)->file, count, SEEK_CUR);
}

int ImageSourceEnded(void* user) { return std::feof(static_cast<ImageSource*>(user)->file); }

} // namespace

bool LoadImageFile(const std::string& path, DecodedImage& image, std::string* whyNot)
{
    ImageSource source;
    source.file = std::fopen(NativePath(path).c_str(), "rb");
    if (!source.file) {
        if (whyNot)
            *whyNot = OpenFailure(path);
        return false;
    }
    const stbi_io_callbacks callbacks{ReadImageBytes, SkipImageBytes, ImageSourceEnded};
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_callbacks(&callbacks, &source, &width, &height, &channels, 4);
    std::fclose(source.file);
    if (pixels && source.readPastEnd) {
        stbi_image_free(pixels);
        if (whyNot)
            *whyNot = "the file ends before the image does (is it cut short?)";
        return false;
    }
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

TexelBox VisibleTexels(const DecodedImage& image)
{
    TexelBox box{image.width, image.height, 0, 0};
    if (image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
        return {};
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
        for (int x = 0; x < image.width; ++x) {
            if (row[x * 4 + 3] == 0)
                continue;
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x + 1);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y + 1);
        }
    }
    return box.x0 < box.x1 ? box : TexelBox{};
}
