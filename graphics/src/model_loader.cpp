/*
 * Reads a model file with Assimp into a GrXFile: one material and one subset per file material,
 * vertex positions, the first texture coordinates, the first vertex colours, and triangle indices.
 * The indices are regrouped so that each material's faces are contiguous. Helpers turn Assimp
 * colours and materials into GrMaterial values, plus the diffuse texture name that the caller
 * loads later.
 */
#include "model_loader.h"

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/file_path.h"

namespace {

uint32_t PackColour(const aiColor4D& c)
{
    // Each channel is clamped to 0..1, scaled to 0..255 and rounded, then packed as alpha, red,
    // green, blue from the high byte down, so opaque red gives 0xFFFF0000.
    auto byte = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

void ReadColour(const aiMaterial& material, const char* key, unsigned type, unsigned index, float out[4])
{
    aiColor4D colour;
    // A colour the material lacks leaves out untouched, so GrMaterial's defaults remain.
    if (material.Get(key, type, index, colour) == AI_SUCCESS) {
        out[0] = colour.r;
        out[1] = colour.g;
        out[2] = colour.b;
        out[3] = colour.a;
    }
}

GrMaterial ReadMaterial(const aiMaterial& material, std::string& textureName)
{
    GrMaterial m;
    ReadColour(material, AI_MATKEY_COLOR_DIFFUSE, m.diffuse);
    float opacity = 1;
    if (material.Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS)
        m.diffuse[3] = opacity;
    ReadColour(material, AI_MATKEY_COLOR_SPECULAR, m.specular);
    ReadColour(material, AI_MATKEY_COLOR_EMISSIVE, m.emissive);
    // A material without shininess keeps power 0.
    material.Get(AI_MATKEY_SHININESS, m.power);
    aiString path;
    textureName.clear();
    // Only the first diffuse texture is kept; an empty name means none.
    if (material.GetTexture(aiTextureType_DIFFUSE, 0, &path) == AI_SUCCESS)
        textureName = path.C_Str();
    return m;
}

} // namespace

bool LoadXModel(const std::string& file, GrXFile& geometry, std::vector<std::string>& textureNames, std::string* error)
{
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(
        NativePath(file), aiProcess_Triangulate | aiProcess_ConvertToLeftHanded | aiProcess_PreTransformVertices);
    if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) {
        if (error)
            *error = importer.GetErrorString();
        return false;
    }
    // Geometry is cleared only after the file has been read, so a failed read leaves it as it was.
    geometry = GrXFile{};
    textureNames.clear();
    for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
        std::string name;
        geometry.materials.push_back(ReadMaterial(*scene->mMaterials[i], name));
        textureNames.push_back(name);
    }
    // A file without materials still gets one default material, so every face belongs to a subset.
    if (geometry.materials.empty()) {
        geometry.materials.emplace_back();
        textureNames.emplace_back();
    }
    const unsigned materialCount = static_cast<unsigned>(geometry.materials.size());
    // Subset i gathers the faces of every mesh drawn with material i.
    for (unsigned material = 0; material < materialCount; ++material) {
        GrSubset subset{static_cast<uint32_t>(geometry.indices.size()), 0};
        for (unsigned k = 0; k < scene->mNumMeshes; ++k) {
            const aiMesh& mesh = *scene->mMeshes[k];
            // A mesh whose material index is out of range is clamped onto the last material.
            if (std::min(mesh.mMaterialIndex, materialCount - 1) != material)
                continue;
            const size_t base = geometry.vertices.size();
            // The vertex total may reach 65536, so every index fits in 16 bits; beyond that the
            // load fails.
            if (base + mesh.mNumVertices > std::numeric_limits<uint16_t>::max() + size_t{1}) {
                if (error)
                    *error = "more than 65535 vertices";
                return false;
            }
            for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
                CustomVertexXYZCUV out;
                out.x = mesh.mVertices[v].x;
                out.y = mesh.mVertices[v].y;
                out.z = mesh.mVertices[v].z;
                if (mesh.HasTextureCoords(0)) {
                    out.u = mesh.mTextureCoords[0][v].x;
                    out.v = mesh.mTextureCoords[0][v].y;
                }
                if (mesh.HasVertexColors(0))
                    out.color = PackColour(mesh.mColors[0][v]);
                geometry.vertices.push_back(out);
            }
            for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
                const aiFace& face = mesh.mFaces[f];
                if (face.mNumIndices != 3)
                    continue; // points and lines left over by triangulation
                for (unsigned c = 0; c < 3; ++c)
                    geometry.indices.push_back(static_cast<uint16_t>(base + face.mIndices[c]));
                subset.indexCount += 3;
            }
        }
        geometry.subsets.push_back(subset);
    }
    geometry.m_NumMaterials = static_cast<int>(materialCount);
    geometry.textureSets.assign(materialCount, nullptr);
    geometry.dirty = true;
    return true;
}
