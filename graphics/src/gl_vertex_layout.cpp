#include "gl_vertex_layout.h"

#include "core/custom_vertex.h"

#include <cstddef>

namespace {

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

} // namespace

void GlSetCustomVertexLayout()
{
    constexpr GLsizei stride = sizeof(CustomVertexXYZCUV);
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(CustomVertexXYZCUV, x)));
    glEnableVertexAttribArray(kAttribNormal);
    glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(CustomVertexXYZCUV, nx)));
    // 0xAARRGGBB lies in memory as blue, green, red, alpha: GL_BGRA reads it
    // back as red, green, blue, alpha.
    glEnableVertexAttribArray(kAttribColor);
    glVertexAttribPointer(kAttribColor, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(CustomVertexXYZCUV, color)));
    glEnableVertexAttribArray(kAttribTexCoord);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(CustomVertexXYZCUV, u)));
}
