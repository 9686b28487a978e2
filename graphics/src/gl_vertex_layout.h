#pragma once
// How a CustomVertexXYZCUV buffer feeds a vertex shader.
#include <epoxy/gl.h>

// Attribute locations every shader of the library declares for the 36-byte vertex.
enum GlVertexAttribute : GLuint {
    kAttribPosition = 0, // vec3
    kAttribNormal = 1,   // vec3
    kAttribColor = 2,    // vec4, red, green, blue, alpha in 0..1 (from 0xAARRGGBB)
    kAttribTexCoord = 3, // vec2
};

// Points the four attributes of the bound vertex array at the bound
// GL_ARRAY_BUFFER, which holds CustomVertexXYZCUV records from its start.
void GlSetCustomVertexLayout();
