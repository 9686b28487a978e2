#include "platform/gl_window.h"

#include "platform/display_check.h"
#include "sdl_shutdown.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace {

SDL_Window* g_Window = nullptr;
SDL_GLContext g_Context = nullptr;
bool g_Vsync = false;

bool Fail(const char* title, const std::string& problem)
{
    std::fprintf(stderr, "%s: %s\n", title, problem.c_str());
    std::fflush(stderr);
    return false;
}

} // namespace

bool GlWindowOpen(const char* title, int width, int height, bool fullScreen)
{
    if (!title)
        title = "";
    if (g_Window)
        return Fail(title, "a window is already open");
    if (width <= 0 || height <= 0)
        return Fail(title, "window size " + std::to_string(width) + " x " + std::to_string(height) + " is not valid");
    std::string noDisplay;
    if (!StartVideoOnDisplay(&noDisplay))
        return Fail(title, "no display: " + noDisplay + "; start it from a desktop session");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS;
    // Full screen covers the desktop at its own resolution (no mode switch):
    // the window is made as large as the desktop, which also covers it where
    // no window manager applies the full-screen state. The device scales its
    // fixed-size picture to the window when presenting.
    int windowWidth = width, windowHeight = height;
    SDL_DisplayMode desktop;
    if (fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            windowWidth = desktop.w;
            windowHeight = desktop.h;
        }
    }
    g_Window = SDL_CreateWindow(title, 0, 0, windowWidth, windowHeight, flags);
    if (!g_Window) {
        Fail(title, std::string("cannot create the window: ") + SDL_GetError());
        StopSdlSubsystems(SDL_INIT_VIDEO);
        return false;
    }
    g_Context = SDL_GL_CreateContext(g_Window);
    if (!g_Context) {
        Fail(title, std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
        GlWindowClose();
        return false;
    }
    // Adaptive sync first (late frames are shown at once), plain vsync next.
    g_Vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    // The full-screen game shows no system cursor, the windowed one does.
    SDL_ShowCursor(fullScreen ? SDL_DISABLE : SDL_ENABLE);
    return true;
}

void GlWindowClose()
{
    if (g_Context)
        SDL_GL_DeleteContext(g_Context);
    g_Context = nullptr;
    if (g_Window) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_DestroyWindow(g_Window);
        StopSdlSubsystems(SDL_INIT_VIDEO);
    }
    g_Window = nullptr;
    g_Vsync = false;
}

bool GlWindowIsOpen() { return g_Window != nullptr; }

void* GlWindowHandle() { return g_Window; }

void GlWindowDrawableSize(int* width, int* height)
{
    *width = 0;
    *height = 0;
    if (g_Window)
        SDL_GL_GetDrawableSize(g_Window, width, height);
}

void GlWindowPresent()
{
    if (g_Window)
        SDL_GL_SwapWindow(g_Window);
}

bool GlWindowHasVsync() { return g_Vsync; }

bool GlWindowHasFocus()
{
    return g_Window && (SDL_GetWindowFlags(g_Window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void GlWindowCaptureMouse(bool captured)
{
    if (g_Window)
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

bool GlWindowMouseCaptured() { return g_Window && SDL_GetRelativeMouseMode(); }
