/*
 * Queues copies of line and point vertex batches during the frame, then draws them in order with
 * one streamed GL program and empties the queue. The program must be created on a live device
 * before drawing. Without it, drawing only drops the batches, and g_LastDrawn counts what the last
 * draw step drew.
 */
#include "line_queue.h"

#include "device.h"
#include "gl_program.h"
#include "gl_vertex_layout.h"

#include "graphics/gr_lines.h"
#include "platform/message_box.h"

#include "core/dyn_array.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace {

enum class BatchKind { Points = 1, Lines = 2 };

struct GrLineBatch {
    std::vector<CustomVertexXYZCUV> vertices; // owned copy
    BatchKind kind = BatchKind::Lines;
};

constexpr int kQueueCapacity = 100;
constexpr float kPointSize = 5.0f;

// The table starts with room for 100 batches and grows beyond that in the default steps.
DynArray<GrLineBatch> g_Batches(DynArray<GrLineBatch>::kDefaultGrowthStep, kQueueCapacity);
int g_LastDrawn = 0;

GlStreamPipeline g_Pipeline;
GLint g_ProjectionLocation = -1;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec4 vertexColor;
void main()
{
    gl_Position = GrClipToGl(vec4(position, 1.0) * projection);
    vertexColor = color;
}
)";

constexpr const char* kFragmentShader = R"(
in vec4 vertexColor;
out vec4 fragmentColor;
void main() { fragmentColor = vertexColor; }
)";

void Queue(const CustomVertexXYZCUV* vertices, int count, BatchKind kind)
{
    if (!vertices || count < 1)
        return;
    // Copying lets the caller reuse its buffer as soon as the call returns.
    g_Batches.Append({std::vector<CustomVertexXYZCUV>(vertices, vertices + count), kind});
}

} // namespace

void GrDrawLines(const CustomVertexXYZCUV* vertices, int count) { Queue(vertices, count, BatchKind::Lines); }

void GrDrawPoints(const CustomVertexXYZCUV* vertices, int count) { Queue(vertices, count, BatchKind::Points); }

bool LineQueueCreateRenderer()
{
    std::string error;
    if (!GlCreateStreamPipeline(kVertexShader, kFragmentShader, &g_Pipeline, &error)) {
        ShowMessageBox(("FAILED: line shader: " + error).c_str(), "ERROR");
        return false;
    }
    g_ProjectionLocation = glGetUniformLocation(g_Pipeline.program, "projection");
    GlSetCustomVertexLayout();
    glBindVertexArray(0);
    return true;
}

void LineQueueReleaseRenderer()
{
    g_Batches.Clear();
    GlDeleteStreamPipeline(&g_Pipeline);
}

void LineQueueDrawAndClear()
{
    // The count is reset even for an empty queue, so it always describes this frame's step.
    g_LastDrawn = 0;
    if (g_Batches.Empty())
        return;
    // Without a program, the batches fall through to the Clear below undrawn.
    if (g_Pipeline.program) {
        DeviceSetFixedRenderStates(); // particles drawn before may have changed them
        GlBindStreamPipeline(g_Pipeline);
        // GL_TRUE transposes the row-major C matrix, so the shader's vec * projection gives the
        // same result as the C-side row-vector math.
        glUniformMatrix4fv(g_ProjectionLocation, 1, GL_TRUE, &DeviceProjection().m[0][0]);
        glDisable(GL_PROGRAM_POINT_SIZE);
        glPointSize(kPointSize);
        while (glGetError() != GL_NO_ERROR) {
            // drop errors left by earlier drawing: each batch reports its own
        }
        for (const GrLineBatch& batch : g_Batches) {
            const GLsizeiptr bytes = static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(CustomVertexXYZCUV));
            GlStreamFill(GL_ARRAY_BUFFER, &g_Pipeline.capacity, batch.vertices.data(), bytes);
            const int count = static_cast<int>(batch.vertices.size());
            if (batch.kind == BatchKind::Points) {
                glDrawArrays(GL_POINTS, 0, count);
                g_LastDrawn += count;
            } else {
                // An odd count drops its last vertex: 5 vertices draw 4, adding 2 segments to the
                // count.
                glDrawArrays(GL_LINES, 0, count / 2 * 2);
                g_LastDrawn += count / 2;
            }
            if (glGetError() != GL_NO_ERROR)
                ShowMessageBox("FAILED: glDrawArrays", "ERROR"); // the next batch is still drawn
        }
        glBindVertexArray(0);
        glUseProgram(0);
    }
    g_Batches.Clear();
}

int LineQueueCount() { return g_Batches.Count(); }

int LineQueueLastDrawnPrimitives() { return g_LastDrawn; }
