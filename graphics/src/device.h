#pragma once
// The device module: window, OpenGL context, frame target, projection and
// render states. Used by the frame operation and by everything that draws.
//
// All drawing goes into the device's own frame target (a framebuffer object
// of the screen size), which presenting copies to the window. It keeps the
// last frame for screenshots and tests; drawing code must not bind
// framebuffer 0 itself.
#include "graphics/gr_matrix.h"

#include <cstdint>
#include <vector>

// Creates the window, the context and the frame target, sets the perspective
// projection and the fixed render states, and writes "caps.txt". 0 or negative.
int DeviceCreate(const char* title, int width, int height, bool fullScreen);

// Releases the frame target, the context and the window. Harmless when not created.
void DeviceDestroy();

bool DeviceIsCreated();

// The current projection (clip depth 0..w, see gr_matrix.h).
const GrMatrix& DeviceProjection();

// Binds the frame target, sets the fixed render states and clears colour to
// the clear colour and depth to 1.0.
void DeviceBeginFrame();

// The fixed render states: depth test and write on, depth compare
// less-or-equal, clockwise faces are front faces and the others culled, no
// blending, no scissor, all colour channels written. Each drawing step that relies on them sets them again, so a
// step that changes them need not restore them.
void DeviceSetFixedRenderStates();

// Copies the frame target to the window, presents, and waits for the frame limiter.
void DevicePresent();

// The last frame: width * height pixels of red, green, blue, alpha, top row
// first. Returns false when no device exists.
bool DeviceReadPixels(std::vector<uint8_t>* rgba, int* width, int* height);
