/*
 * Writes a plain-text report of the current OpenGL context's limits and features as a fixed
 * sequence of section headers, so reports from different machines line up. Numbers come from glGet
 * queries through the small GetInt, GetFloats and GetText helpers. Optional features are printed
 * only when a version or extension check passes. Rows that every 3.3 core context guarantees go
 * through CoreRows with the kCore suffix. Every query goes to whatever context is current, which
 * is why the device calls WriteCapsReport only after its window, context and frame target exist.
 */
#include "caps_report.h"

#include "core/file_path.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Marks a row that holds on every OpenGL 3.3 core context (the only kind the
// device opens): OpenGL has no query for it, so the driver is not asked.
constexpr const char* kCore = " (OpenGL 3.3 core)";
// Stands in for a number OpenGL has no query for.
constexpr const char* kNotReported = "not reported by OpenGL";

// Zero-initialised, so a name the driver does not accept reads as 0 in the report rather than as
// an uninitialised value.
int GetInt(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// values must hold every float the query writes: two for the range and viewport queries in
// WriteCapsReport, one for anisotropy.
void GetFloats(GLenum name, float* values)
{
    glGetFloatv(name, values);
}

// glGetString yields null when the query fails; the report then prints "unknown" instead of
// handing null to fprintf.
const char* GetText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "unknown";
}

// epoxy encodes a version as major * 10 + minor, so 4.4 is tested as 44: a 4.6 context (46) passes
// and a 4.3 context (43) fails.
bool VersionAtLeast(int major, int minor) { return epoxy_gl_version() >= major * 10 + minor; }

// Mesa's and Google's software rasterisers; everything else is a GPU.
bool SoftwareRenderer(const char* renderer)
{
    // Case-sensitive substring search in the GL_RENDERER text, so any renderer string that merely
    // contains one of these names counts as software.
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (std::strstr(renderer, name))
            return true;
    return false;
}

// Rows the driver reported, as they stand.
void Rows(FILE* f, std::initializer_list<const char*> rows)
{
    for (const char* row : rows)
        std::fprintf(f, "\t%s\n", row);
}

// Rows every OpenGL 3.3 core context offers, marked as such.
void CoreRows(FILE* f, std::initializer_list<const char*> rows)
{
    // Same layout as Rows plus the kCore suffix, e.g. "\tDepth test. (OpenGL 3.3 core)".
    for (const char* row : rows)
        std::fprintf(f, "\t%s%s\n", row, kCore);
}

} // namespace

bool WriteCapsReport(const char* path, bool vsync)
{
    const std::string file = NativePath(path);
    FILE* f = std::fopen(file.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "Cannot write the capability report \"%s\"\n", file.c_str());
        return false;
    }
    // Fetched once, and used both for the software test and for the GL Renderer row.
    const char* renderer = GetText(GL_RENDERER);
    const bool software = SoftwareRenderer(renderer);
    int glslMajor = 0, glslMinor = 0;
    // Reads the leading major.minor of the GLSL version string, e.g. "4.60" gives 4 and 60. An
    // unparsable string leaves both at 0, and the shader version rows then print 0.0.
    std::sscanf(GetText(GL_SHADING_LANGUAGE_VERSION), "%d.%d", &glslMajor, &glslMinor);
    float pointSizes[2] = {}, lineWidths[2] = {}, viewportMax[2] = {};
    GetFloats(GL_POINT_SIZE_RANGE, pointSizes);
    GetFloats(GL_ALIASED_LINE_WIDTH_RANGE, lineWidths);
    GetFloats(GL_MAX_VIEWPORT_DIMS, viewportMax);
    // Starts at 1 (no anisotropy), so without either extension the anisotropic raster row is
    // skipped and MAX TEXTURE ANITROPY reports 1.
    float anisotropy = 1.0f;
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") || epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))
        GetFloats(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);

    // Decided only by the renderer name test, not by any capability query.
    std::fprintf(f, "Vertex Rasterizer: %s\n", software ? "SOFTWARE" : "HARDWARE");

    std::fprintf(f, "\nBASIC CAPABILITIES:\n");
    std::fprintf(f, "\tGL Vendor: %s\n\tGL Renderer: %s\n\tGL Version: %s\n\tGLSL Version: %s\n",
                 GetText(GL_VENDOR), renderer, GetText(GL_VERSION), GetText(GL_SHADING_LANGUAGE_VERSION));
    // The window asks for vsync and learns whether it got it; it never asks
    // for immediate presentation, so that row is not claimed.
    std::fprintf(f, "\nPRESENTATION SWAP INTERVALS:\n");
    // Without vsync the section header stands alone with no row under it.
    if (vsync)
        Rows(f, {"ON VERTICAL REFRESH"});
    // OpenGL has no guard band: the viewport limits take its place.
    std::fprintf(f, "\nGUARD BANDS:\n\tLEFT  : %f\n\tTOP   : %f\n\tRIGHT  : %f\n\tBOTTOM: %f\n",
                 -viewportMax[0], -viewportMax[1], viewportMax[0], viewportMax[1]);
    // With a reported viewport maximum of 16384 by 16384, the bands above read -16384 to 16384 on
    // both axes.
    Rows(f, {"(the viewport limits: OpenGL has no guard band)"});
    std::fprintf(f, "\nEXTENT ADJUSTMENT (for kernals): %s\n", kNotReported);
    // The window system draws the cursor; OpenGL knows nothing of it.
    std::fprintf(f, "\nCURSOR CAPABILITES:\n");
    std::fprintf(f, "\nDEVCAPS:\n");
    // Like the headline, this row depends only on the renderer name test.
    if (!software)
        Rows(f, {"Hardware used for transformation and lighting."});
    // These rows are printed on every machine, with no query behind them.
    CoreRows(f, {"Programmable vertex and fragment shaders.", "Framebuffer objects."});
    std::fprintf(f, "\nPRIMITIVE MISC CAPS:\n");
    CoreRows(f, {"Cull none, clockwise and counter-clockwise.", "Colour write mask.", "Independent depth write."});
    std::fprintf(f, "\nMAX VERTEX W: %s\n", kNotReported);
    std::fprintf(f, "\nFVF CAPABILITIES:\n");
    // Each texture coordinate set is counted as one vec4 output, so 64 output components report
    // 16.
    std::fprintf(f, "\tMax Texture Coordinates: %d\n", GetInt(GL_MAX_VERTEX_OUTPUT_COMPONENTS) / 4);
    std::fprintf(f, "\tMax Vertex Attributes: %d\n", GetInt(GL_MAX_VERTEX_ATTRIBS));
    std::fprintf(f, "\nVERTEX PROCESSING CAPABILITIES:\n");
    CoreRows(f, {"Directional lights.", "Positional lights.", "Texture coordinate generation in shaders."});
    std::fprintf(f, "\nRASTER CAPS:\n");
    CoreRows(f, {"Depth test.", "Depth bias.", "Scissor test."});
    if (anisotropy > 1.0f)
        Rows(f, {"Anisotropic filtering."});
    std::fprintf(f, "\nZ-COMPARISON CAPABILITIES:\n");
    CoreRows(f, {"NEVER.", "LESS.", "EQUAL.", "LESS or EQUAL.", "GREATER.", "NOT EQUAL.", "GREATER or EQUAL.", "ALWAYS."});
    const auto blendFactors = {"ZERO.", "ONE.", "SOURCE COLOUR.", "ONE MINUS SOURCE COLOUR.", "SOURCE ALPHA.",
                               "ONE MINUS SOURCE ALPHA.", "DESTINATION COLOUR.", "ONE MINUS DESTINATION COLOUR.",
                               "DESTINATION ALPHA.", "ONE MINUS DESTINATION ALPHA.", "SOURCE ALPHA SATURATE.",
                               "CONSTANT COLOUR."};
    std::fprintf(f, "\nSOURCE BLENDING CAPABILITIES:\n");
    CoreRows(f, blendFactors);
    std::fprintf(f, "\nDESTINATION BLENDING CAPABILITIES:\n");
    CoreRows(f, blendFactors);
    std::fprintf(f, "\nALPHA COMPARISON CAPABILITIES:\n");
    CoreRows(f, {"All comparisons (in fragment shaders)."});
    std::fprintf(f, "\nGOURAUD SHADING CAPABILITIES:\n");
    CoreRows(f, {"Colour.", "Alpha.", "Fog."});
    // OpenGL has one size limit for both axes, so the same value fills the width and height rows.
    const int maxTexture = GetInt(GL_MAX_TEXTURE_SIZE);
    std::fprintf(f, "\nMAX TEXTURE WIDTH: %i\nMAX TEXTURE HEIGHT: %i\n", maxTexture, maxTexture);
    std::fprintf(f, "\nMAX VOLUME TEXTURE EXTENT: %i\n", GetInt(GL_MAX_3D_TEXTURE_SIZE));
    // Texture coordinates repeat without limit and any aspect ratio within the
    // size limit is allowed; OpenGL has no query for either.
    std::fprintf(f, "\nMAX TEXTURE REPEAT: %s\n", kNotReported);
    std::fprintf(f, "\nMAX TEXTURE ASPECT RATIO: %s\n", kNotReported);
    // Truncated toward zero: a reported 16.0 prints 16, and the starting 1 prints when no
    // anisotropy extension was found.
    std::fprintf(f, "\nMAX TEXTURE ANITROPY: %i\n", static_cast<int>(anisotropy));
    std::fprintf(f, "\nTEXTURE CAPABILTIES:\n");
    CoreRows(f, {"Alpha.", "Non-power-of-2 sizes.", "Mipmaps.", "Cube maps.", "Volume maps.", "Projected."});
    const auto filters = {"Min point.", "Min linear.", "Mip point.", "Mip linear.", "Mag point.", "Mag linear."};
    std::fprintf(f, "\nTEXTURE FILTER CAPABILITIES:\n");
    CoreRows(f, filters);
    std::fprintf(f, "\nCUBE TEXTURE FILTER CAPABILITIES:\n");
    CoreRows(f, filters);
    std::fprintf(f, "\nVOLUME TEXTURE FILTER CAPABILITIES:\n");
    CoreRows(f, filters);
    // Mirror once (mirror, then clamp to the edge) came with OpenGL 4.4 and is
    // an extension before it.
    const bool mirrorOnce = VersionAtLeast(4, 4) || epoxy_has_gl_extension("GL_ARB_texture_mirror_clamp_to_edge") ||
                            epoxy_has_gl_extension("GL_EXT_texture_mirror_clamp") ||
                            epoxy_has_gl_extension("GL_ATI_texture_mirror_once");
    // Both addressing sections print the same core rows; "Mirror once." is added to each only when
    // mirrorOnce holds.
    for (const char* header : {"\nTEXTURE ADDRESSING CAPABILITIES:\n", "\nVOLUME TEXTURE ADDRESSING CAPABILITIES:\n"}) {
        std::fprintf(f, "%s", header);
        CoreRows(f, {"Wrap.", "Mirror.", "Clamp.", "Border."});
        if (mirrorOnce)
            Rows(f, {"Mirror once."});
    }
    std::fprintf(f, "\nTEXTURE BLENDING OPERATION CAPABILITIES:\n");
    CoreRows(f, {"All operations (in fragment shaders).", "MODULATE 2X."});
    // Fragment texture units stand for blend stages, and the combined units across all shader
    // stages stand for simultaneous textures.
    std::fprintf(f, "\nMAX TEXTURE BLEND STAGES: %d\n", GetInt(GL_MAX_TEXTURE_IMAGE_UNITS));
    std::fprintf(f, "\nMAX SIMULTANEOUS TEXTURES: %d\n", GetInt(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS));
    std::fprintf(f, "\nLINE DRAWING CAPABILITIES:\n");
    // Both ends come from the two-element aliased line width query made at the top.
    std::fprintf(f, "\tLine width range: %f - %f\n", lineWidths[0], lineWidths[1]);
    std::fprintf(f, "\nSTENCIL CAPABILITIES:\n");
    CoreRows(f, {"Keep, zero, replace, increment, decrement, invert (both faces)."});
    // Lights are uniforms of the effects, not a device limit.
    std::fprintf(f, "\nMAX ACTIVE LIGHTS: %s\n", kNotReported);
    std::fprintf(f, "\nMAX USER CLIP PLANES: %d\n", GetInt(GL_MAX_CLIP_DISTANCES));
    std::fprintf(f, "\nMAX VERTEX BLEND MATRICES: %s\n", kNotReported);
    std::fprintf(f, "\nMAX VERTEX BLEND MATRIX INDEX: %s\n", kNotReported);
    // Prints the upper bound as the maximum, then the full lower to upper range from the same
    // two-element query.
    std::fprintf(f, "\nMAX POINT SIZE: %f\n\tPoint size range: %f - %f\n", pointSizes[1], pointSizes[0], pointSizes[1]);
    // Triangles from the recommended index limit at three indices each, e.g. 150000 indices report
    // 50000.
    std::fprintf(f, "\nMAX PRIMITIVE COUNT: %d\n", GetInt(GL_MAX_ELEMENTS_INDICES) / 3);
    std::fprintf(f, "\nMAX VERTEX INDEX: %d\n", GetInt(GL_MAX_ELEMENTS_VERTICES));
    std::fprintf(f, "\nMAX STREAMS: %d\n", GetInt(GL_MAX_VERTEX_ATTRIBS));
    // GL_MAX_VERTEX_ATTRIB_STRIDE is queried only on 4.4 or later; older contexts get the
    // not-reported text.
    if (VersionAtLeast(4, 4))
        std::fprintf(f, "MAX STREAM STRIDE: %d\n", GetInt(GL_MAX_VERTEX_ATTRIB_STRIDE));
    else
        std::fprintf(f, "MAX STREAM STRIDE: %s\n", kNotReported);
    std::fprintf(f, "\nVERTEX SHADER VERSION: %d.%d\n", glslMajor, glslMinor);
    // Uniform components counted four to a constant, so 1024 components report 256.
    std::fprintf(f, "MAX VERTEX SHADER CONSTANTS: %d\n", GetInt(GL_MAX_VERTEX_UNIFORM_COMPONENTS) / 4);
    std::fprintf(f, "MAX INSTRUCTIONS EXECUTED: %s\n", kNotReported);
    std::fprintf(f, "\nPIXEL SHADER VERSION: %d.%d\n", glslMajor, glslMinor);
    // The fragment shader's float range, as powers of two.
    if (VersionAtLeast(4, 1) || epoxy_has_gl_extension("GL_ARB_ES2_compatibility")) {
        // range holds base-two exponents of the smallest and largest magnitudes, and ldexp turns
        // them back into numbers. For example, range {127, 127} prints -2^127 to 2^127, about
        // -1.7e38 to 1.7e38.
        GLint range[2] = {}, precision = 0;
        glGetShaderPrecisionFormat(GL_FRAGMENT_SHADER, GL_HIGH_FLOAT, range, &precision);
        std::fprintf(f, "MAX RANGE of VALUES: %f - %f\n", -std::ldexp(1.0, range[0]), std::ldexp(1.0, range[1]));
    } else {
        std::fprintf(f, "MAX RANGE of VALUES: %s\n", kNotReported);
    }
    std::fprintf(f, "MAX INSTRUCTIONS EXECUTED: %s\n", kNotReported);
    std::fprintf(f, "\nTESSELLATION CAPABILITIES:\n");
    // The nearest OpenGL has to an N-patch level: the tessellator's largest level (OpenGL 4.0).
    if (VersionAtLeast(4, 0))
        std::fprintf(f, "\nMAX N-PATCH TESSELATION LEVEL: %f\n", static_cast<double>(GetInt(GL_MAX_TESS_GEN_LEVEL)));
    else
        std::fprintf(f, "\nMAX N-PATCH TESSELATION LEVEL: %s\n", kNotReported);
    // The number of colour attachments a fragment shader can write at once.
    std::fprintf(f, "\nNUMBER SIMULTANEOUS RENDER TARGETS: %d\n", GetInt(GL_MAX_DRAW_BUFFERS));
    std::fprintf(f, "\nSTRETCH RECT FILTER CAPABILITIES:\n");
    CoreRows(f, {"Min point.", "Min linear.", "Mag point.", "Mag linear."});
    // The file is closed only here; the only earlier return happens when fopen fails, before there
    // is anything to close.
    std::fclose(f);
    return true;
}
