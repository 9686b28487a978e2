// Particle drawing: every live particle of a system is one instance of the
// system's sprite square, all drawn with one call. The instance stream holds
// the particle's world position and the values the effect binds by number:
// binding 0 the colour, binding 1 the size (docs/effects.md).
#include <vector>

#include <algorithm>
#include <cstddef>

#include "gl_program.h"
#include "gl_vertex_layout.h"
#include "mesh_gpu.h"
#include "mesh_table.h"
#include "object_record.h"
#include "particle_table.h"
#include "shader_draw.h"
#include "texture_gpu.h"

namespace {

// One per-instance record of eight floats, read by the three attribute streams below through
// offsetof, with a stride of sizeof(ParticleInstance).
struct ParticleInstance {
    float position[3];
    float colour[4];
    float size;
};

// These are the attribute locations the effect reads: the world position at 4, binding 0 (colour)
// at 5 and binding 1 (size) at 6.
enum : GLuint { kAttribInstancePosition = 4, kAttribInstanceBinding0 = 5, kAttribInstanceBinding1 = 6 };

GLuint g_VertexArray = 0;
GLuint g_InstanceBuffer = 0;
// Passed by address to GlStreamFill, so the fill can compare against and update the storage size
// across frames.
GLsizeiptr g_InstanceCapacity = 0; // bytes of the instance buffer's storage
std::vector<ParticleInstance> g_Instances; // reused every frame

void BindInstanceStream(GrXFile& sprite)
{
    // The vertex array and instance buffer are made once, at the first draw, and shared by every
    // system; DeleteParticleRenderer releases them.
    if (!g_VertexArray) {
        glGenVertexArrays(1, &g_VertexArray);
        glGenBuffers(1, &g_InstanceBuffer);
    }
    glBindVertexArray(g_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, sprite.vertexBuffer);
    GlSetCustomVertexLayout();
    // The element buffer binding is stored in the bound vertex array, so it must come after
    // glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sprite.indexBuffer);
    // glVertexAttribPointer takes the buffer bound to GL_ARRAY_BUFFER at call time, so the
    // instance streams must be set up while the instance buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, g_InstanceBuffer);
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(g_Instances.size() * sizeof(ParticleInstance));
    GlStreamFill(GL_ARRAY_BUFFER, &g_InstanceCapacity, g_Instances.data(), bytes);
    const GLsizei stride = sizeof(ParticleInstance);
    const struct {
        GLuint location;
        GLint floats;
        size_t offset;
    } streams[] = {{kAttribInstancePosition, 3, offsetof(ParticleInstance, position)},
                   {kAttribInstanceBinding0, 4, offsetof(ParticleInstance, colour)},
                   {kAttribInstanceBinding1, 1, offsetof(ParticleInstance, size)}};
    for (const auto& s : streams) {
        glEnableVertexAttribArray(s.location);
        glVertexAttribPointer(s.location, s.floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(s.offset));
        // Divisor 1 advances these streams once per instance, so all corners of one sprite square
        // read the same particle's position, colour and size.
        glVertexAttribDivisor(s.location, 1);
    }
}

} // namespace

void DrawParticleSystem(GrParticleSystem& system)
{
    if (system.particleCount == 0 || !system.sprite)
        return;
    GrMesh* mesh = MeshAt(system.sprite->mesh);
    if (!mesh || !mesh->shader || !mesh->m_pXFile || mesh->m_pXFile->indices.empty())
        return;
    // Resizing to the live count reuses the vector's storage from earlier frames, since resize
    // never shrinks capacity.
    g_Instances.resize(system.particleCount);
    for (unsigned i = 0; i < system.particleCount; ++i) {
        const GrParticle& p = system.particles[i];
        ParticleInstance& instance = g_Instances[i];
        // Positions are already in world space, which is why the draw below uses the identity
        // world matrix.
        ParticleWorldPosition(system, p, instance.position);
        std::copy(p.colour, p.colour + 4, instance.colour);
        instance.size = p.size;
    }
    GrXFile& sprite = *mesh->m_pXFile;
    // The sprite's buffers are brought up to date before their ids are bound into the vertex
    // array.
    UploadMeshIfStale(sprite);
    BindInstanceStream(sprite);

    DrawWithShader(*mesh->shader, GrMatrixIdentity(), LightRule::None, [&](const EffectProgram& program) {
        SetProgramMaterial(program, sprite.materials.empty() ? GrMaterial{} : sprite.materials[0]);
        BindTextureSet(sprite.textureSets.empty() ? nullptr : sprite.textureSets[0]);
        // One instanced call draws every live particle; the sprite's indices are 16-bit.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sprite.indices.size()), GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(system.particleCount));
    });
    // Unbinding keeps later element-buffer binds from being recorded into this vertex array.
    glBindVertexArray(0);
}

void DeleteParticleRenderer()
{
    if (!g_VertexArray)
        return;
    glDeleteVertexArrays(1, &g_VertexArray);
    glDeleteBuffers(1, &g_InstanceBuffer);
    // The ids and capacity are zeroed so the next draw creates fresh objects instead of using
    // deleted ones.
    g_VertexArray = g_InstanceBuffer = 0;
    g_InstanceCapacity = 0;
}
