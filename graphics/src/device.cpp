/*
 * Owns the single graphics device. One file-scope DeviceState records the size, projection, clear
 * colour, frame-target GL names, frame limiter and pacing flag that every function here reads or
 * writes. DeviceCreate opens the window and context, builds the offscreen frame target and writes
 * caps.txt. Each frame then runs DeviceBeginFrame, drawing into the target, and DevicePresent,
 * which blits the target to the window and paces. DeviceDestroy releases everything and resets the
 * state to defaults, which also drops any clear colour, projection or pacing set earlier.
 */
#include "device.h"

#include "caps_report.h"

#include "graphics/gr_device.h"
#include "platform/frame_limiter.h"
#include "platform/gl_window.h"
#include "platform/png_writer.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <algorithm>
#include <numbers>

namespace {

constexpr uint32_t kStartClearColor = 0xFF0000FF; // opaque blue, 0xAARRGGBB
constexpr int kMinimumGlVersion = 33;             // OpenGL 3.3 core

struct DeviceState {
    bool created = false;
    int width = 0;
    int height = 0;
    GrMatrix projection = GrMatrixIdentity();
    uint32_t clearColor = kStartClearColor;
    GLuint frameTarget = 0; // framebuffer object holding the frame being drawn
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    FrameLimiter limiter;
    bool pacing = true; // present waits for the limiter
};

DeviceState g_Device;

// Creates an RGBA8 colour buffer and a 16-bit depth buffer of the given size and attaches both to
// one framebuffer, leaving that framebuffer bound. Returns false when the driver reports it
// incomplete; DeviceCreate then tears the device down.
bool CreateFrameTarget(int width, int height)
{
    glGenFramebuffers(1, &g_Device.frameTarget);
    glGenRenderbuffers(1, &g_Device.colorBuffer);
    glGenRenderbuffers(1, &g_Device.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, g_Device.colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, g_Device.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, g_Device.frameTarget);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, g_Device.colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g_Device.depthBuffer);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void ReleaseFrameTarget()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &g_Device.frameTarget);
    glDeleteRenderbuffers(1, &g_Device.colorBuffer);
    glDeleteRenderbuffers(1, &g_Device.depthBuffer);
    // After zeroing, a repeated call deletes only name 0, which OpenGL ignores.
    g_Device.frameTarget = g_Device.colorBuffer = g_Device.depthBuffer = 0;
}

float Channel(uint32_t color, int shift) { return ((color >> shift) & 0xFF) / 255.0f; }

// Tears down whatever DeviceCreate had opened so far, then returns DeviceCreate's failure value.
int Fail(const char* title, const char* problem)
{
    std::fprintf(stderr, "%s: %s\n", title, problem);
    DeviceDestroy();
    return -1;
}

} // namespace

int DeviceCreate(const char* title, int width, int height, bool fullScreen)
{
    if (!title)
        title = "";
    // Refuses a second device while one exists or a window is already open, leaving the existing
    // state untouched.
    if (g_Device.created || GlWindowIsOpen()) {
        std::fprintf(stderr, "%s: the graphics device is already open\n", title);
        return -1;
    }
    g_Device.width = width;
    g_Device.height = height;
    if (!GlWindowOpen(title, width, height, fullScreen))
        return -1;
    // epoxy reports 3.3 as 33, so any older context fails here and Fail closes the window.
    if (epoxy_gl_version() < kMinimumGlVersion)
        return Fail(title, "OpenGL 3.3 is not available");
    if (!CreateFrameTarget(width, height))
        return Fail(title, "cannot create the frame buffer");
    // Set only once the frame target exists; DeviceReadPixels, GrTakeErrorCount and the handle
    // getters key off this flag.
    g_Device.created = true;
    GrSetPerspectiveProjection();
    DeviceSetFixedRenderStates();
    // The report's result is not checked, so an unwritable caps.txt only prints to stderr and
    // creation still succeeds.
    WriteCapsReport("caps.txt", GlWindowHasVsync());
    return 0;
}

void DeviceDestroy()
{
    // The GL deletes need the context, which exists only while the window is open.
    if (GlWindowIsOpen())
        ReleaseFrameTarget();
    GlWindowClose();
    // A fresh DeviceState also restores the start clear colour, the identity projection and pacing
    // on.
    g_Device = DeviceState{};
}

bool DeviceIsCreated() { return g_Device.created; }

void GrSetFramePacing(bool on) { g_Device.pacing = on; }

int GrTakeErrorCount()
{
    if (!g_Device.created)
        return 0;
    // OpenGL keeps at most one error per kind; the bound guards against a
    // driver that reports the same error for ever (a lost context).
    constexpr int kMostErrorsRead = 64;
    int count = 0;
    // Each glGetError call clears one recorded error. The loop stops at the first GL_NO_ERROR or
    // after 64 reads.
    while (count < kMostErrorsRead && glGetError() != GL_NO_ERROR)
        ++count;
    return count;
}

void DeviceSetFixedRenderStates()
{
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    // The scenes' meshes wind their visible faces clockwise.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

const GrMatrix& DeviceProjection() { return g_Device.projection; }

void DeviceBeginFrame()
{
    glBindFramebuffer(GL_FRAMEBUFFER, g_Device.frameTarget);
    glViewport(0, 0, g_Device.width, g_Device.height);
    DeviceSetFixedRenderStates();
    const uint32_t c = g_Device.clearColor;
    // Each channel is one byte scaled to 0..1: the start colour 0xFF0000FF gives red 0, green 0,
    // blue 1, alpha 1.
    glClearColor(Channel(c, 16), Channel(c, 8), Channel(c, 0), Channel(c, 24));
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DevicePresent()
{
    int windowWidth = 0, windowHeight = 0;
    GlWindowDrawableSize(&windowWidth, &windowHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g_Device.frameTarget);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Nearest filtering copies pixels one to one when the sizes match; a resized or high-DPI
    // drawable is stretched with linear filtering instead.
    const bool sameSize = windowWidth == g_Device.width && windowHeight == g_Device.height;
    glBlitFramebuffer(0, 0, g_Device.width, g_Device.height, 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    GlWindowPresent();
    // Rebinds the frame target so drawing done after presenting still lands in it rather than in
    // the window.
    glBindFramebuffer(GL_FRAMEBUFFER, g_Device.frameTarget);
    if (g_Device.pacing)
        g_Device.limiter.WaitForNextFrame();
}

bool DeviceReadPixels(std::vector<uint8_t>* rgba, int* width, int* height)
{
    if (!g_Device.created)
        return false;
    const int w = g_Device.width, h = g_Device.height;
    // Four bytes per pixel, e.g. 640 by 480 needs 1228800 bytes.
    std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g_Device.frameTarget);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL reads the bottom row first; images and tests want the top row first.
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    rgba->resize(bottomUp.size());
    // Flips the rows: with h = 3, output row 0 takes source row 2 and output row 2 takes source
    // row 0.
    for (int row = 0; row < h; ++row)
        std::copy_n(bottomUp.data() + (h - 1 - row) * rowBytes, rowBytes, rgba->data() + row * rowBytes);
    *width = w;
    *height = h;
    return true;
}

// Device-facing facade functions.

void GrSetClearColor(int red, int green, int blue)
{
    auto byte = [](int v) { return static_cast<uint32_t>(v & 0xFF); };
    // Only the low byte of each argument survives, e.g. 300 becomes 44; alpha is always 0xFF.
    g_Device.clearColor = 0xFF000000u | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

void GrSetPerspectiveProjection()
{
    // A 45-degree field of view with aspect 1, near plane 1 and far plane 10000.
    g_Device.projection = GrMatrixPerspectiveFovLH(std::numbers::pi_v<float> / 4, 1.0f, 1.0f, 10000.0f);
}

void GrSetOrthoProjection()
{
    // Uses the stored screen size, so before any device exists it yields zero extents.
    g_Device.projection = GrMatrixOrthoLH(static_cast<float>(g_Device.width), static_cast<float>(g_Device.height), 0.0f, 1.0f);
}

int GrScreenWidth() { return g_Device.width; }

int GrScreenHeight() { return g_Device.height; }

void* GrWindowHandle() { return g_Device.created ? GlWindowHandle() : nullptr; }

void* GrInstanceHandle() { return g_Device.created ? &g_Device : nullptr; }

bool GrSaveScreenshot(const char* path)
{
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    if (!DeviceReadPixels(&pixels, &width, &height)) {
        std::fprintf(stderr, "Cannot save screenshot \"%s\": the graphics device is not open\n", path ? path : "");
        return false;
    }
    // The window shows no transparency: neither does its picture.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 255;
    return WritePng(path, width, height, pixels.data());
}
