#pragma once
// Full-screen pictures: the two intro screens with the game's title, the
// menu background and the race-complete background.
#include "fonts.h"
#include "output_tree.h"

void WriteScreenImages(OutputTree& out, const Fonts& fonts);
