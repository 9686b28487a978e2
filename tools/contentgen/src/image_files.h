#pragma once
// Saves an image under data\images in the format its name asks for
// (.bmp 24-bit, .tga 32-bit, otherwise PNG); failures go to out.Fail.
#include "image.h"
#include "output_tree.h"

#include <string>

void SaveImage(OutputTree& out, const Image& image, const std::string& name);
