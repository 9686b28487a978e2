#pragma once
// The program's one window and its OpenGL 3.3 core context.
//
// The window is borderless, at (0, 0), of the given size (in full screen it
// covers the whole desktop without changing the display's mode); the context is
// double buffered with a depth buffer and is current on the calling thread
// from GlWindowOpen to GlWindowClose. Presenting waits for the vertical
// refresh where the driver allows it (see GlWindowHasVsync).

// Opens the window and makes its context current. Returns false, after one
// line on stderr that names the title and the problem, when no display can be
// reached (the line names it, see display_check.h), when a window is already
// open, or when SDL cannot create the window or a 3.3 core context.
bool GlWindowOpen(const char* title, int width, int height, bool fullScreen);

// Destroys the context and the window; harmless when none is open. SDL is
// shut down altogether when no other part of it is still in use.
void GlWindowClose();

bool GlWindowIsOpen();

// Opaque handle of the open window (null when none is open). Valid until
// GlWindowClose; only platform code looks inside.
void* GlWindowHandle();

// Size in pixels of what the window shows (may differ from the requested
// size in full screen or on high-density displays).
void GlWindowDrawableSize(int* width, int* height);

// Shows the frame drawn into the window's default framebuffer.
void GlWindowPresent();

// true when presenting is synchronised with the display's refresh.
bool GlWindowHasVsync();

// true while the window has the keyboard focus.
bool GlWindowHasFocus();

// Captured: the cursor is hidden and the mouse reports relative motion only
// (the game's exclusive mouse). Released: the system cursor is back.
void GlWindowCaptureMouse(bool captured);

// true while the mouse is captured as above.
bool GlWindowMouseCaptured();
