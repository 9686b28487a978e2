#pragma once
// CustomVertexXYZCUV: the 36-byte vertex shared by the track's cross-section
// shapes, the tube mesh and the graphics library's vertex operations.
// Layout is fixed (it is also what line and mesh buffers upload as is).
#include <cstdint>

struct CustomVertexXYZCUV {
    float x = 0, y = 0, z = 0;    // position
    float nx = 0, ny = 0, nz = 0; // normal
    uint32_t color = 0xFFFFFFFF;  // 0xAARRGGBB
    float u = 0, v = 0;           // texture coordinates
};

static_assert(sizeof(CustomVertexXYZCUV) == 36, "vertex buffers rely on the 36-byte layout");
