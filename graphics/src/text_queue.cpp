/*
 * Queues formatted text during a frame and draws it all at once. GrDrawText and GrDrawTextColor
 * format each call into a fixed-size request. TextQueueDrawAndClear lays every request out as
 * glyph quads from its font's atlas and uploads them in one buffer. It issues one draw per run of
 * same-font requests and then empties the queue. TextQueueCreateRenderer must succeed first, or
 * the queue is only emptied. Requests store font table indices, so TextQueueForgetFont must follow
 * every font removal.
 */
#include "text_queue.h"

#include "device.h"
#include "font_table.h"
#include "gl_program.h"

#include "graphics/gr_device.h"
#include "graphics/gr_text.h"
#include "platform/message_box.h"

#include "core/dyn_array.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kTextBytes = 256; // 255 characters and the terminating zero
constexpr uint32_t kWhite = 0xFFFFFFFF;

// One queued call, already formatted, so no variadic arguments are kept past the call.
struct GrTextRequest {
    int font = 0;
    int x = 0, y = 0; // pixels, top-left of the text
    char text[kTextBytes] = {};
    uint32_t color = kWhite;
};

struct TextVertex {
    float x, y;     // pixels from the screen's top-left
    float u, v;     // atlas texels
    uint32_t color; // 0xAARRGGBB, read by the shader as BGRA bytes
};

// Consecutive requests in one font draw together, whatever their colours.
struct FontRun {
    const GrFont* font;
    // first and count are vertex indices into the frame's single buffer, as glDrawArrays takes
    // them.
    GLint first;
    GLsizei count;
};

// Requests in call order; they live until the next draw or until the renderer is released.
DynArray<GrTextRequest> g_Queue;

GlStreamPipeline g_Pipeline;
GLint g_ScreenLocation = -1, g_AtlasSizeLocation = -1, g_AtlasLocation = -1;

// Maps pixels to clip space. On an 800x600 screen, x 400 y 0 becomes clip (0, 1), the top centre.
// Vertices carry whole texels, divided here by the atlas size.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 textColor;
uniform vec2 screenSize;
uniform vec2 atlasSize;
out vec2 atlasCoordinate;
out vec4 color;
void main()
{
    // Pixels with y down to clip space; text lies on the near plane.
    gl_Position = vec4(position.x / screenSize.x * 2.0 - 1.0, 1.0 - position.y / screenSize.y * 2.0, 0.0, 1.0);
    atlasCoordinate = texel / atlasSize;
    color = textColor;
}
)";

// The atlas's red channel is the glyph's coverage, and it scales the text colour's alpha.
constexpr const char* kFragmentShader = R"(
in vec2 atlasCoordinate;
in vec4 color;
uniform sampler2D atlas;
out vec4 fragmentColor;
void main() { fragmentColor = vec4(color.rgb, color.a * texture(atlas, atlasCoordinate).r); }
)";

void Queue(int font, int x, int y, uint32_t color, const char* format, va_list args)
{
    if (!format)
        return;
    GrTextRequest request;
    request.font = font;
    request.x = x;
    request.y = y;
    request.color = color;
    // vsnprintf truncates to 255 characters and always writes the terminating zero, so a long text
    // is cut short.
    std::vsnprintf(request.text, sizeof request.text, format, args);
    g_Queue.Append(request);
}

// Two triangles per printable glyph, appended in the request's colour: the
// cell's top at y, the baseline one ascent lower, '\n' back to x and one cell
// down.
void LayOut(const GrTextRequest& request, const GlyphAtlas& atlas, std::vector<TextVertex>* vertices)
{
    const uint32_t color = request.color;
    const Glyph& space = atlas.glyphs[static_cast<unsigned char>(' ')];
    int penX = request.x;
    // The pen runs on the baseline: with y 100 and ascent 12, the first baseline is 112, and each
    // '\n' adds one cell height.
    int baseline = request.y + atlas.ascent;
    for (const char* c = request.text; *c; ++c) {
        const auto code = static_cast<unsigned char>(*c);
        if (code == '\n') {
            penX = request.x;
            baseline += atlas.cellHeight;
            continue;
        }
        const Glyph& glyph = atlas.glyphs[code];
        // A glyph missing from the atlas advances by a space's width, so the text after it keeps
        // its place.
        if (!glyph.present) {
            penX += space.advance;
            continue;
        }
        const auto left = static_cast<float>(penX + glyph.left);
        const auto top = static_cast<float>(baseline - glyph.top);
        const auto right = left + glyph.width, bottom = top + glyph.height;
        const auto u0 = static_cast<float>(glyph.x), v0 = static_cast<float>(glyph.y);
        const float u1 = u0 + glyph.width, v1 = v0 + glyph.height;
        const TextVertex corners[6] = {{left, top, u0, v0, color},     {right, top, u1, v0, color},
                                       {right, bottom, u1, v1, color}, {left, top, u0, v0, color},
                                       {right, bottom, u1, v1, color}, {left, bottom, u0, v1, color}};
        vertices->insert(vertices->end(), std::begin(corners), std::end(corners));
        penX += glyph.advance;
    }
}

void DrawQueue()
{
    GlBindStreamPipeline(g_Pipeline);
    glUniform2f(g_ScreenLocation, static_cast<float>(GrScreenWidth()), static_cast<float>(GrScreenHeight()));
    glUniform1i(g_AtlasLocation, 0);
    glActiveTexture(GL_TEXTURE0);
    // Text lies over everything and blends its glyph edges.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by the glyph's coverage; the frame's alpha stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The whole queue goes up in one buffer; each run of one font is one draw.
    std::vector<TextVertex> vertices;
    std::vector<FontRun> runs;
    for (const GrTextRequest& request : g_Queue) {
        const GrFont* font = FontAt(request.font);
        if (!font)
            continue;
        const auto first = static_cast<GLint>(vertices.size());
        LayOut(request, font->atlas, &vertices);
        const auto count = static_cast<GLsizei>(vertices.size() - first);
        // A same-font request extends the previous run even when its colour differs, since colour
        // is per vertex. A request that lays out nothing in a new font starts no run. So font A,
        // an empty font-B text, then font A again still make one run.
        if (!runs.empty() && runs.back().font == font)
            runs.back().count += count;
        else if (count > 0)
            runs.push_back({font, first, count});
    }
    // All vertices go up before any draw, so each run's first index points into this one upload.
    GlStreamFill(GL_ARRAY_BUFFER, &g_Pipeline.capacity, vertices.data(),
                 static_cast<GLsizeiptr>(vertices.size() * sizeof(TextVertex)));
    for (const FontRun& run : runs) {
        glBindTexture(GL_TEXTURE_2D, run.font->texture);
        glUniform2f(g_AtlasSizeLocation, static_cast<float>(run.font->atlas.width),
                    static_cast<float>(run.font->atlas.height));
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    // The depth, cull and blend changes made above are returned to the device's fixed render
    // states before anything else draws.
    DeviceSetFixedRenderStates();
    glBindVertexArray(0);
    glUseProgram(0);
}

} // namespace

void GrDrawText(int font, int x, int y, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Queue(font, x, y, kWhite, format, args);
    va_end(args);
}

void GrDrawTextColor(int font, int x, int y, uint32_t color, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Queue(font, x, y, color, format, args);
    va_end(args);
}

bool TextQueueCreateRenderer()
{
    std::string error;
    if (!GlCreateStreamPipeline(kVertexShader, kFragmentShader, &g_Pipeline, &error)) {
        ShowMessageBox(("FAILED: text shader: " + error).c_str(), "ERROR");
        return false;
    }
    g_ScreenLocation = glGetUniformLocation(g_Pipeline.program, "screenSize");
    g_AtlasSizeLocation = glGetUniformLocation(g_Pipeline.program, "atlasSize");
    g_AtlasLocation = glGetUniformLocation(g_Pipeline.program, "atlas");
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(TextVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TextVertex), reinterpret_cast<const void*>(offsetof(TextVertex, u)));
    glEnableVertexAttribArray(2);
    // GL_BGRA as the size reads the colour bytes in B, G, R, A order, normalised to 0..1. That is
    // how a 0xAARRGGBB value lies in memory on a little-endian machine.
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TextVertex),
                          reinterpret_cast<const void*>(offsetof(TextVertex, color)));
    glBindVertexArray(0);
    return true;
}

void TextQueueReleaseRenderer()
{
    // Queued texts go with the renderer, so none waits for a program that no longer exists.
    g_Queue.Clear();
    GlDeleteStreamPipeline(&g_Pipeline);
}

void TextQueueDrawAndClear()
{
    if (g_Queue.Empty())
        return;
    // Without a program the queue is still emptied, so texts never pile up across frames.
    if (g_Pipeline.program)
        DrawQueue();
    g_Queue.Clear();
}

void TextQueueForgetFont(int removed)
{
    // With fonts 0 to 3 and font 1 removed, font 1's texts are dropped, a text in font 3 now names
    // font 2, and font 0 is unchanged.
    DynArray<GrTextRequest> kept;
    for (GrTextRequest& request : g_Queue) {
        if (request.font == removed)
            continue;
        if (request.font > removed)
            --request.font;
        kept.Append(request);
    }
    g_Queue = std::move(kept);
}

int TextQueueCount() { return g_Queue.Count(); }
