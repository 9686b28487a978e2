#pragma once
// GrMesh: one entry of the mesh table. The geometry lives in ordinary memory
// (the truth every editing operation works on) and is copied to GPU buffers
// the first time it is drawn after a change, so meshes can be built, edited
// and measured without a window.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/custom_vertex.h"

struct GrShader;
struct GrTextureSet;

struct GrMaterial {
    float diffuse[4] = {1, 1, 1, 1};
    float ambient[4] = {1, 1, 1, 1};
    float specular[4] = {0, 0, 0, 1};
    float emissive[4] = {0, 0, 0, 1};
    float power = 0;
};

// A run of the index list drawn with one material.
struct GrSubset {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// The drawable geometry of a mesh; subset i is drawn with material i.
struct GrXFile {
    std::vector<CustomVertexXYZCUV> vertices;
    std::vector<uint16_t> indices; // triangle list, three per face
    std::vector<GrSubset> subsets;
    std::vector<GrMaterial> materials;
    std::vector<GrTextureSet*> textureSets; // one per material, null for none; owned
    int m_NumMaterials = 0;

    // GPU copy, made on demand (0 = none yet); stale when dirty.
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    bool dirty = true;
};

struct GrMesh {
    GrShader* shader = nullptr; // owned shader instance, null when released
    int kind = 1;               // 1: device mesh (the only kind)
    float origin[3] = {};       // box minimum corner
    float extent[3] = {};       // box maximum corner
    float radius = 0;           // half the box diagonal
    float centre[3] = {};
    // Copies used by triangle searches; they keep their values through
    // centring (only transforms update them). Sprites have none.
    std::vector<float> positions; // x, y, z per vertex
    std::vector<uint16_t> indexCopy;
    std::unique_ptr<GrXFile> m_pXFile;
};
