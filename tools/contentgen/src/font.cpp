/*
 * Wraps a FreeType face that fontconfig locates: the constructor maps the requested face to a
 * Liberation pattern, asks fontconfig for the closest match, and opens that file, leaving m_Face
 * null on any failure so every drawing call becomes a no-op. Measure and Draw both set the pixel
 * size on the same face and walk the text byte by byte adding the same glyph advances, which is
 * why DrawCentred can shift the start left by half the measured width.
 */
#include "font.h"

#include <cmath>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

// Either handle may stay null when loading stops part-way, which is why the destructor checks each
// one before releasing it.
struct Font::FaceRecord {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

namespace {

// fontconfig pattern for each face; Liberation is what fonts-liberation installs.
const char* Pattern(FontFace face)
{
    switch (face) {
    case FontFace::SansBold:
        return "Liberation Sans:style=Bold";
    case FontFace::Mono:
        return "Liberation Mono:style=Bold";
    case FontFace::Sans:
        break;
    }
    return "Liberation Sans:style=Regular";
}

std::string FindFontFile(FontFace face)
{
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(Pattern(face)));
    // Substitution fills in the defaults fontconfig needs before matching; FcFontMatch then
    // returns the closest installed font, which need not be the named family.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    // path points into match, so match is destroyed only after path has been copied into file.
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

} // namespace

Font::Font(FontFace face) : m_Record(std::make_unique<FaceRecord>())
{
    std::string file = FindFontFile(face);
    if (file.empty()) {
        std::fprintf(stderr, "contentgen: fontconfig finds no font for \"%s\" (install fonts-liberation)\n",
                     Pattern(face));
        return;
    }
    if (FT_Init_FreeType(&m_Record->library) != 0 ||
        FT_New_Face(m_Record->library, file.c_str(), 0, &m_Record->face) != 0) {
        std::fprintf(stderr, "contentgen: FreeType cannot open font %s\n", file.c_str());
        return;
    }
    // Set only after both FreeType calls succeed, so Valid() is true only for a face that actually
    // opened.
    m_Face = m_Record->face;
}

Font::~Font()
{
    if (m_Record->face)
        FT_Done_Face(m_Record->face);
    if (m_Record->library)
        FT_Done_FreeType(m_Record->library);
}

float Font::Measure(const std::string& text, float pixelSize) const
{
    if (!m_Face)
        return 0;
    FT_Face face = m_Record->face;
    // The size is rounded to whole pixels: 15.4 becomes 15, 15.5 becomes 16.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize + 0.5f));
    float width = 0;
    for (unsigned char ch : text) {
        if (FT_Load_Char(face, ch, FT_LOAD_DEFAULT) == 0)
            width += face->glyph->advance.x / 64.0f;
    }
    return width;
}

// A fixed fraction of the em size rather than a metric read from the face: 20 pixels gives 14.4.
float Font::CapHeight(float pixelSize) const { return pixelSize * 0.72f; }

void Font::Draw(Image& image, const std::string& text, float x, float baseline, float pixelSize, const Color& c) const
{
    if (!m_Face)
        return;
    FT_Face face = m_Record->face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize + 0.5f));
    float penX = x;
    for (unsigned char ch : text) {
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER) != 0)
            continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        int left = static_cast<int>(std::lround(penX)) + face->glyph->bitmap_left;
        // Image y grows downward, so the glyph's top lies bitmap_top pixels above the baseline.
        int top = static_cast<int>(std::lround(baseline)) - face->glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col) {
                // pitch is the byte length of one bitmap row; each byte is coverage from 0 to 255.
                float coverage = bitmap.buffer[row * bitmap.pitch + col] / 255.0f;
                image.Blend(left + static_cast<int>(col), top + static_cast<int>(row), c, coverage);
            }
        penX += face->glyph->advance.x / 64.0f;
    }
}

void Font::DrawCentred(Image& image, const std::string& text, float x, float baseline, float pixelSize,
                       const Color& c) const
{
    Draw(image, text, x - Measure(text, pixelSize) * 0.5f, baseline, pixelSize, c);
}
