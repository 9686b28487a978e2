#include "texture_gpu.h"

#include <epoxy/gl.h>

namespace {

GLuint g_White = 0;

// filter: GL_NEAREST or GL_LINEAR, with or without mip levels.
GLuint MakeTexture(int width, int height, const unsigned char* rgba, GLint filter, bool mipmapped)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return name;
}

GLuint WhiteTexture()
{
    if (!g_White) {
        const unsigned char white[4] = {255, 255, 255, 255};
        g_White = MakeTexture(1, 1, white, GL_NEAREST, false); // one texel: nothing to filter
    }
    return g_White;
}

// Images this small are sprites, icons and particles, drawn near their own
// size: mip levels would gain nothing there and cost a great deal of time on
// a software renderer, where every particle samples its texture.
constexpr int kLargestUnmippedSide = 64;

GLuint GpuCopyOf(GrTexture& texture)
{
    if (!texture.loaded)
        return WhiteTexture();
    if (!texture.glTexture) {
        const bool mipmapped = texture.width > kLargestUnmippedSide || texture.height > kLargestUnmippedSide;
        texture.glTexture = MakeTexture(texture.width, texture.height, texture.rgba.data(), GL_LINEAR, mipmapped);
        texture.rgba.clear();
        texture.rgba.shrink_to_fit();
    }
    return texture.glTexture;
}

} // namespace

void BindTextureSet(const GrTextureSet* set)
{
    for (int stage = 0; stage < kTextureStages; ++stage) {
        GrTexture* texture = nullptr;
        if (set && stage < static_cast<int>(set->m_pTextureArray.size()))
            texture = set->m_pTextureArray[stage];
        glActiveTexture(GL_TEXTURE0 + stage);
        glBindTexture(GL_TEXTURE_2D, texture ? GpuCopyOf(*texture) : WhiteTexture());
    }
    glActiveTexture(GL_TEXTURE0);
}

void DeleteTextureGpuCopy(GrTexture& texture)
{
    if (texture.glTexture) {
        glDeleteTextures(1, &texture.glTexture);
        texture.glTexture = 0;
    }
}

void DeleteWhiteTexture()
{
    if (g_White) {
        glDeleteTextures(1, &g_White);
        g_White = 0;
    }
}
