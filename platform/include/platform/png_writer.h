#pragma once
// Writes an image to a PNG file (screenshots, test output).
#include <cstdint>

// pixels: width * height * 4 bytes, red, green, blue, alpha per pixel, top
// row first. Returns false, after a stderr line naming the file, when the
// arguments are not valid or the file cannot be written.
bool WritePng(const char* path, int width, int height, const uint8_t* pixels);
