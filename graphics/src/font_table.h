#pragma once
// The font table seen from the text queue.
#include "glyph_atlas.h"

#include <epoxy/gl.h>

struct GrFont {
    GlyphAtlas atlas;   // metrics and glyph places (the pixels live in the texture)
    GLuint texture = 0; // the atlas as a one-channel texture
    int height = 0;
};

// The font of an index, or null out of range. Valid until the font is
// removed or the fonts are released.
const GrFont* FontAt(int font);

// Frees every font, first entry first (library shut-down).
void FontTableReleaseAll();
