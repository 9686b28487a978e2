/*
 * Creates fonts by finding a font file, rasterising a glyph atlas and uploading it as a
 * one-channel texture, then keeps them in g_Fonts, where a font's handle is its index. Every
 * creation failure logs to stderr, shows one message box and returns -1. Removal and release
 * delete the texture before the entry goes.
 */
#include "font_table.h"

#include "device.h"
#include "font_lookup.h"
#include "text_queue.h"

#include "graphics/gr_text.h"
#include "platform/message_box.h"

#include "core/dyn_array.h"

#include <cstdio>
#include <memory>

namespace {

DynArray<std::unique_ptr<GrFont>> g_Fonts;

int Failed(const char* faceName, const std::string& reason)
{
    std::fprintf(stderr, "Font \"%s\": %s\n", faceName ? faceName : "", reason.c_str());
    ShowMessageBox("Failed to create font.", "ERROR");
    return -1;
}

GLuint UploadAtlas(const GlyphAtlas& atlas)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows of one byte per texel need not be a multiple of four bytes long, so unpacking uses byte
    // alignment.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.coverage.data());
    // Glyphs are drawn one texel to one pixel: no filtering, no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

void Release(GrFont& font)
{
    if (font.texture)
        glDeleteTextures(1, &font.texture);
    font.texture = 0;
}

} // namespace

int GrCreateFont(const char* faceName, int height)
{
    if (!DeviceIsCreated())
        return Failed(faceName, "the graphics device is not open");
    FontFile file;
    if (!FindFontFile(faceName, &file))
        return Failed(faceName, "no font file found");
    auto font = std::make_unique<GrFont>();
    std::string error;
    if (!BuildGlyphAtlas(file.path, file.faceIndex, height, &font->atlas, &error))
        return Failed(faceName, error);
    font->texture = UploadAtlas(font->atlas);
    // Only the pixels are dropped; the atlas metrics and glyph places stay for drawing text.
    font->atlas.coverage.clear(); // the texture holds the pixels now
    font->atlas.coverage.shrink_to_fit();
    font->height = height;
    g_Fonts.Append(std::move(font));
    // The handle is the index of the entry just appended.
    return g_Fonts.Count() - 1;
}

void GrRemoveFont(int font)
{
    if (font < 0 || font >= g_Fonts.Count())
        return;
    Release(*g_Fonts[font]);
    g_Fonts.RemoveAt(font);
    // The text queue is told of the removed handle only after the entry is gone.
    TextQueueForgetFont(font);
}

int GrFontHeight(int font)
{
    const GrFont* entry = FontAt(font);
    // An out-of-range handle gives height 0.
    return entry ? entry->height : 0;
}

const GrFont* FontAt(int font)
{
    if (font < 0 || font >= g_Fonts.Count())
        return nullptr;
    return g_Fonts[font].get();
}

void FontTableReleaseAll()
{
    for (auto& font : g_Fonts)
        Release(*font);
    g_Fonts.Clear();
}
