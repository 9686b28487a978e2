#pragma once
// Surface textures: the tube (rusty panels, checkered start), racer skins,
// pickup skins and the menu torus with its four labelled faces.
#include "fonts.h"
#include "output_tree.h"

void WriteTextures(OutputTree& out, const Fonts& fonts);
