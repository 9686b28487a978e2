/*
 * Keeps a GPU copy of a GrXFile's vertices and indices and draws it subset by subset.
 * UploadMeshIfStale creates the vertex array and buffers on first use and uploads again while
 * dirty. DrawMeshSubsets calls it before drawing. DeleteMeshGpuCopy zeroes the handles and sets
 * dirty, so the next draw rebuilds the copy.
 */
#include "mesh_gpu.h"

#include "gl_vertex_layout.h"
#include "texture_gpu.h"

void UploadMeshIfStale(GrXFile& g)
{
    if (!g.dirty && g.vertexArray)
        return;
    // The vertex layout and the element buffer binding are recorded in the vertex array once, when
    // it is created.
    if (!g.vertexArray) {
        glGenVertexArrays(1, &g.vertexArray);
        glGenBuffers(1, &g.vertexBuffer);
        glGenBuffers(1, &g.indexBuffer);
        glBindVertexArray(g.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
        GlSetCustomVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    }
    // Binding the vertex array first makes the element-buffer upload below go to this mesh's index
    // buffer.
    glBindVertexArray(g.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(CustomVertexXYZCUV)),
                 g.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint16_t)),
                 g.indices.data(), GL_STATIC_DRAW);
    g.dirty = false;
}

void DrawMeshSubsets(GrXFile& g, const EffectProgram& program)
{
    if (g.vertices.empty() || g.indices.empty())
        return;
    UploadMeshIfStale(g);
    glBindVertexArray(g.vertexArray);
    for (size_t i = 0; i < g.subsets.size(); ++i) {
        if (i < g.materials.size())
            SetProgramMaterial(program, g.materials[i]);
        BindTextureSet(i < g.textureSets.size() ? g.textureSets[i] : nullptr);
        const GrSubset& subset = g.subsets[i];
        // The offset is in bytes: firstIndex 30 starts 60 bytes into the index buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(subset.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<size_t>(subset.firstIndex) * sizeof(uint16_t)));
    }
    // Unbinding keeps later buffer binds from changing this mesh's vertex array.
    glBindVertexArray(0);
}

void DeleteMeshGpuCopy(GrXFile& g)
{
    if (!g.vertexArray)
        return;
    glDeleteVertexArrays(1, &g.vertexArray);
    glDeleteBuffers(1, &g.vertexBuffer);
    glDeleteBuffers(1, &g.indexBuffer);
    g.vertexArray = g.vertexBuffer = g.indexBuffer = 0;
    g.dirty = true;
}
