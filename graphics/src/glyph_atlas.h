#pragma once
// A font rasterised once into one grey-scale image holding every glyph the
// game can print (codes 32-126 and 160-255, read as Latin-1).
#include <cstdint>
#include <string>
#include <vector>

struct Glyph {
    bool present = false;
    int x = 0, y = 0;          // top-left in the atlas, pixels
    int width = 0, height = 0; // bitmap size, pixels
    int left = 0;              // pen position to the bitmap's left edge
    int top = 0;               // baseline to the bitmap's top edge (up positive)
    int advance = 0;           // pen movement after the glyph
};

struct GlyphAtlas {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage; // width * height bytes, top row first
    Glyph glyphs[256];
    int cellHeight = 0; // the requested height: one line of text
    int ascent = 0;     // top of the cell to the baseline
};

// Rasterises the face of the font file at a size whose character cell
// (ascent + descent, see CellInUnits) is cellHeight pixels, 1 to 256: the
// game's font heights are cell heights, not em sizes. Returns false with a reason in *error for another height or when the
// file cannot be read.
bool BuildGlyphAtlas(const std::string& file, int faceIndex, int cellHeight, GlyphAtlas* atlas, std::string* error);
