#pragma once
// The heads-up display and menu overlays: speed and health dials with their
// needles, place icons, racer name icons, the racer-selection stat dial and
// needle, the help panel, the menu arrows and the editor's cursor.
//
// Sprites are drawn as tall as the image and as wide as tall on a 4:3
// screen, growing up and to the right from their position, so the layouts
// below follow where the game puts each piece.
#include "fonts.h"
#include "output_tree.h"

void WriteHudImages(OutputTree& out, const Fonts& fonts);
