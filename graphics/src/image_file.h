#pragma once
// Image files (BMP, TGA, PNG, JPEG) decoded to 8-bit RGBA, top row first.
#include <string>
#include <vector>

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba; // width * height * 4 bytes
};

// Decodes the data file at path (opened through NativePath). False when the
// file cannot be opened, is not an image this build can read, is larger
// than 8192 pixels on a side, or ends before its image does (cut short);
// *whyNot (may be null) then says which.
bool LoadImageFile(const std::string& path, DecodedImage& image, std::string* whyNot = nullptr);
