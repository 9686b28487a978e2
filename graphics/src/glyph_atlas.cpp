#include "glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPadding = 1;        // keeps neighbouring glyphs from bleeding into each other
constexpr int kMaxCellHeight = 256; // larger text than any screen of the game needs
constexpr int kMinAtlasWidth = 512;
constexpr int kMaxAtlasWidth = 4096;

// Wide enough for about sixteen cells per shelf, so big fonts stay within
// the texture sizes every device supports.
int AtlasWidth(int cellHeight)
{
    int width = kMinAtlasWidth;
    while (width < cellHeight * 16 && width < kMaxAtlasWidth)
        width *= 2;
    return width;
}

bool Printable(int code) { return (code >= 32 && code <= 126) || code >= 160; }

// Font units from the top of a character cell to the bottom: the OS/2
// table's win ascent and descent when the font has them (they enclose every
// glyph, so no accent is clipped), else the face's ascender and descender.
void CellInUnits(FT_Face face, double* ascent, double* cell)
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        *ascent = os2->usWinAscent;
        *cell = os2->usWinAscent + os2->usWinDescent;
        return;
    }
    *ascent = face->ascender;
    *cell = face->ascender - face->descender;
    if (*cell <= 0) { // bitmap-only faces carry no outline metrics
        *ascent = face->units_per_EM * 0.8;
        *cell = face->units_per_EM;
    }
}

} // namespace

bool BuildGlyphAtlas(const std::string& file, int faceIndex, int cellHeight, GlyphAtlas* atlas, std::string* error)
{
    if (cellHeight <= 0 || cellHeight > kMaxCellHeight) {
        *error = "height " + std::to_string(cellHeight) + " is not between 1 and " + std::to_string(kMaxCellHeight);
        return false;
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) {
        *error = "FreeType cannot start";
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), faceIndex, &face)) {
        FT_Done_FreeType(library);
        *error = "cannot read font file \"" + file + "\"";
        return false;
    }
    double ascentUnits = 0, cellUnits = 0;
    CellInUnits(face, &ascentUnits, &cellUnits);
    const double emPixels = cellHeight * face->units_per_EM / cellUnits;
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72);

    *atlas = GlyphAtlas{};
    atlas->width = AtlasWidth(cellHeight);
    atlas->cellHeight = cellHeight;
    atlas->ascent = static_cast<int>(std::lround(cellHeight * ascentUnits / cellUnits));

    // Shelf packing: glyphs left to right, a new shelf when a row is full.
    int penX = kPadding, penY = kPadding, shelfHeight = 0;
    for (int code = 0; code < 256; ++code) {
        if (!Printable(code) || FT_Load_Char(face, code, FT_LOAD_RENDER))
            continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0)
            continue; // one byte per pixel, top row first, is all this copies
        if (static_cast<int>(bitmap.width) + 2 * kPadding > atlas->width)
            continue; // a freak glyph wider than a shelf is left out, not written past it
        const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
        if (penX + width + kPadding > atlas->width) {
            penX = kPadding;
            penY += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        Glyph& glyph = atlas->glyphs[code];
        glyph = {true, penX, penY, width, height, slot->bitmap_left, slot->bitmap_top,
                 static_cast<int>(std::lround(slot->advance.x / 64.0))};
        const int needed = penY + height + kPadding;
        if (needed > atlas->height) {
            atlas->height = needed;
            atlas->coverage.resize(static_cast<size_t>(atlas->width) * atlas->height);
        }
        for (int row = 0; row < height; ++row) {
            const uint8_t* source = bitmap.buffer + row * bitmap.pitch;
            std::copy_n(source, width, atlas->coverage.data() + (penY + row) * atlas->width + penX);
        }
        penX += width + kPadding;
        shelfHeight = std::max(shelfHeight, height);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (atlas->height == 0) {
        *error = "font file \"" + file + "\" has no printable glyphs";
        return false;
    }
    return true;
}
