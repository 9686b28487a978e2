#pragma once
// Hot-spot files: text in .x layout whose named frames carry a 4x4 matrix
// that marks a point of interest on a model.
#include <string>
#include <vector>

#include "graphics/gr_objects.h"

// Appends one hot spot per frame "Frame <name> {" followed by a
// "FrameTransformMatrix {" line and 16 numbers ("a,b,...,p;;").
// Names shorter than 2 characters are skipped; a frame whose matrix does
// not read completely is dropped and reading stops there.
void ParseHotSpotFile(const std::string& text, std::vector<GrHotSpot>& out);
