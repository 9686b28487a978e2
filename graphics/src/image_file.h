#pragma once
// Image files (BMP, TGA, PNG, JPEG) decoded to 8-bit RGBA, top row first.
#include <string>
#include <vector>

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba; // width * height * 4 bytes
};

// Texels x0 <= x < x1, y0 <= y < y1 (rows top first); empty when x0 >= x1.
struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const TexelBox&) const = default;
};

// The smallest box holding every texel whose alpha is not 0.
TexelBox VisibleTexels(const DecodedImage& image);

// Decodes the data file at path (opened through NativePath). False when the
// file cannot be opened, is not an image this build can read, is larger
// than 8192 pixels on a side, or ends before its image does (cut short);
// *whyNot (may be null) then says which.
bool LoadImageFile(const std::string& path, DecodedImage& image, std::string* whyNot = nullptr);
