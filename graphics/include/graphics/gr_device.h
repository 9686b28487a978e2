#pragma once
// The graphics library's window, device and frame: start-up and shut-down
// of the whole library, the frame operation, projections, the clear colour,
// the screen size, handles and screenshots.

// Opens a borderless window of width x height pixels at (0, 0) titled title
// (full screen when asked) with an OpenGL 3.3 core device and a depth
// buffer, writes "caps.txt" in the working folder, and prepares the library's
// tables. colorDepth is not used (the frame is always 32-bit). Returns 0, or
// a negative code when the window or device cannot be made (already open, no
// display, no 3.3 core context); a stderr line then names the problem.
// Closing the window later makes PumpEvents (platform/event_pump.h) return false.
int GrInitialize(const char* title, int width, int height, int colorDepth, bool fullScreen);

// Deletes every object, effect, mesh, texture, font and queued line, then
// the device and the window. Returns 0. GrInitialize may be called again.
int GrShutdown();

// Draws one frame: view matrix from the current camera; clear; objects
// (lightingMode 1: group 0 by the three-light rule; anything else: all by the
// single-light rule); the text queue; particle systems; the line queue;
// present. Text and lines are drawn once and the queues emptied. Waits so
// that frames come at most 60 per second. Returns 0.
int GrRenderFrame(int lightingMode = 0);

// Whether GrRenderFrame waits so that frames come at most 60 a second: on
// from GrInitialize. Benchmarks turn it off to time a frame's own work.
void GrSetFramePacing(bool on);

// Reads and clears every OpenGL error raised since the previous call;
// returns how many there were (0 without a device).
int GrTakeErrorCount();

// Background colour of the following frames, channels 0..255, alpha 255.
// The start colour is opaque blue.
void GrSetClearColor(int red, int green, int blue);

// Projection: perspective with vertical field pi/4, aspect 1.0, depth 1.0 to
// 10000.0 (the start value, whatever the window's shape) ...
void GrSetPerspectiveProjection();
// ... or orthographic over the screen: one unit is one pixel, origin at the
// centre, y up, depth 0 to 1.
void GrSetOrthoProjection();

// The width and height given to GrInitialize, in pixels.
int GrScreenWidth();
int GrScreenHeight();

// Opaque handles for the input manager: the window, and a token that is not
// null while the device exists. Both are null before GrInitialize succeeds
// and after GrShutdown.
void* GrWindowHandle();
void* GrInstanceHandle();

// Writes the last rendered frame (as presented, before any later drawing) to
// a PNG file. Returns false, with a stderr line, when there is no frame yet
// or the file cannot be written. path may use backslashes.
bool GrSaveScreenshot(const char* path);
