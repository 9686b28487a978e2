/*
 * Creates mesh table entries from models, images or raw vertex arrays, and releases their
 * resources. Each creator builds a GrMesh with its own GrXFile and fills the geometry. Where there
 * is geometry it computes bounds and normals, and search copies for models and vertex arrays. It
 * then takes a shader instance from the scene's effects and appends the mesh, returning its table
 * index. Entries are appended even when loading fails, so each returned index refers to a mesh,
 * possibly one without geometry.
 */
#include "mesh_table.h"

#include <algorithm>

#include "mesh_geometry.h"
#include "mesh_gpu.h"
#include "load_failure.h"
#include "model_loader.h"
#include "scene_state.h"

#include "graphics/gr_device.h"

namespace {

constexpr const char* kDefaultEffect = "data\\shaders\\default.fx";
constexpr const char* kDefaultTechnique = "TVertexShaderOnly_HLSL";

int Append(std::unique_ptr<GrMesh> mesh)
{
    // The returned index is the slot just pushed, which is the table size before the push.
    auto& meshes = Scene().meshes;
    meshes.push_back(std::move(mesh));
    return static_cast<int>(meshes.size()) - 1;
}

// Bounds, search copies and normals of freshly made geometry.
void FinishGeometry(GrMesh& mesh, bool withCopies)
{
    ComputeMeshBounds(mesh);
    if (withCopies)
        BuildMeshCopies(mesh);
    ComputeMeshNormals(*mesh.m_pXFile);
}

// Texels beside the visible ones that filtering still blends into the
// picture: bilinear filtering reaches one texel out, and a sprite drawn at
// down to half its size samples the next mip level, three texels out.
constexpr int kFilterReach = 4;

} // namespace

UvRect SpriteShownArea(const GrTexture* texture, const GrShader& shader)
{
    const EffectTechnique* technique = TechniqueOf(shader);
    if (!texture || !texture->loaded || texture->width <= 0 || texture->height <= 0 || !technique ||
        technique->passes.empty())
        return {};
    // A single pass that does not blend by alpha makes the whole image drawn.
    for (const EffectPass& pass : technique->passes)
        if (pass.blend != EffectBlend::Alpha)
            return {};
    const TexelBox& box = texture->visible;
    // An image with no visible texel gives a zero-size rectangle, so both faces collapse onto one
    // point.
    if (box.x0 >= box.x1)
        return {0, 0, 0, 0};
    // Each edge moves kFilterReach texels outward and is clamped to 0..1. Width 256 with x0 = 100
    // and x1 = 120 gives u0 = 96/256 = 0.375 and u1 = 124/256 ≈ 0.484.
    auto share = [](int texel, int size) { return std::clamp(static_cast<float>(texel) / size, 0.0f, 1.0f); };
    return {share(box.x0 - kFilterReach, texture->width), share(box.y0 - kFilterReach, texture->height),
            share(box.x1 + kFilterReach, texture->width), share(box.y1 + kFilterReach, texture->height)};
}

float SpriteHeight(int imageHeight, int screenHeight)
{
    // The image height becomes twice its share of the screen height: 300 pixels on a 600-pixel
    // screen gives 1.0, and a non-positive screen height gives 0.
    return screenHeight > 0 ? static_cast<float>(imageHeight) / static_cast<float>(screenHeight) * 2.0f : 0.0f;
}

GrMesh* MeshAt(int index)
{
    auto& meshes = Scene().meshes;
    return index >= 0 && index < static_cast<int>(meshes.size()) ? meshes[index].get() : nullptr;
}

int CreateModelMesh(const std::string& file, const std::string& effect, const std::string& technique)
{
    auto mesh = std::make_unique<GrMesh>();
    mesh->m_pXFile = std::make_unique<GrXFile>();
    std::vector<std::string> textureNames;
    std::string error;
    if (!LoadXModel(file, *mesh->m_pXFile, textureNames, &error)) {
        const std::string cannotOpen = OpenFailure(file);
        // A reason from OpenFailure takes precedence over the importer's message. The geometry is
        // then emptied, so nothing partly read is drawn.
        ReportLoadFailure("D3DXLoadMeshFromX(...)", file, cannotOpen.empty() ? error : cannotOpen);
        *mesh->m_pXFile = GrXFile{};
    } else {
        GrXFile& geometry = *mesh->m_pXFile;
        for (size_t i = 0; i < geometry.materials.size(); ++i) {
            GrMaterial& material = geometry.materials[i];
            // Ambient takes the diffuse colour, since ReadMaterial reads no ambient colour.
            std::copy(material.diffuse, material.diffuse + 4, material.ambient);
            // LoadXModel fills textureNames with one name per material, so index i is in range.
            if (!textureNames[i].empty())
                geometry.textureSets[i] = Scene().textures.Load(textureNames[i]);
        }
        // Bounds are computed only when there are vertices, which keeps ComputeMeshBounds from
        // showing its failure message for an empty model.
        if (!geometry.vertices.empty())
            FinishGeometry(*mesh, true);
    }
    mesh->shader = Scene().effects.GetShader(effect, technique);
    return Append(std::move(mesh));
}

int CreateSpriteMesh(const std::string& image, const std::string& effect, const std::string& technique)
{
    auto mesh = std::make_unique<GrMesh>();
    mesh->m_pXFile = std::make_unique<GrXFile>();
    GrTextureSet* set = Scene().textures.Load(image);
    const GrTexture* texture = set && !set->m_pTextureArray.empty() ? set->m_pTextureArray[0] : nullptr;
    mesh->shader = Scene().effects.GetShader(effect, technique);
    // The box is the whole square's, so centring the sprite turns it about
    // the image's middle; only the part that shows the image is drawn.
    const float height = SpriteHeight(texture ? texture->height : 0, GrScreenHeight());
    // The whole square is built first only to measure the box; it is then rebuilt as the shown
    // part, and the normals come from those final vertices.
    BuildSpriteGeometry(*mesh->m_pXFile, height);
    ComputeMeshBounds(*mesh);
    BuildSpriteGeometry(*mesh->m_pXFile, height, SpriteShownArea(texture, *mesh->shader));
    ComputeMeshNormals(*mesh->m_pXFile);
    // BuildSpriteGeometry leaves exactly one texture slot, and an image that failed to load stores
    // null here.
    mesh->m_pXFile->textureSets[0] = set;
    return Append(std::move(mesh));
}

int CreateMeshFromVertices(const CustomVertexXYZCUV* vertices, int vertexCount, const uint16_t* indices, int indexCount)
{
    auto mesh = std::make_unique<GrMesh>();
    mesh->m_pXFile = std::make_unique<GrXFile>();
    GrXFile& geometry = *mesh->m_pXFile;
    if (vertices && indices && vertexCount > 0 && indexCount > 0) {
        geometry.vertices.assign(vertices, vertices + vertexCount);
        // Whole faces only; an index past the vertices would read outside them.
        const int usable = indexCount - indexCount % 3;
        geometry.indices.assign(indices, indices + usable);
        for (uint16_t& index : geometry.indices)
            if (index >= vertexCount)
                index = 0;
        SetSingleWhiteMaterial(geometry);
        FinishGeometry(*mesh, true);
    }
    // Invalid input still yields an entry, with empty geometry and the default shader.
    mesh->shader = Scene().effects.GetShader(kDefaultEffect, kDefaultTechnique);
    return Append(std::move(mesh));
}

bool SetMeshTexture(GrMesh& mesh, int k, const std::string& image)
{
    // Each creator here sizes textureSets to m_NumMaterials, so a k that passes this test indexes
    // a real slot.
    if (mesh.kind != 1 || !mesh.m_pXFile || k < 0 || k >= mesh.m_pXFile->m_NumMaterials)
        return false;
    GrTextureSet*& set = mesh.m_pXFile->textureSets[k];
    // The old set is released before the new one is loaded into the same slot.
    Scene().textures.Release(set);
    set = Scene().textures.Load(image);
    return true;
}

void SetMeshShader(GrMesh& mesh, const std::string& effect, const std::string& technique)
{
    Scene().effects.ReleaseShader(mesh.shader);
    mesh.shader = Scene().effects.GetShader(effect, technique);
}

void ReleaseMesh(GrMesh& mesh)
{
    Scene().effects.ReleaseShader(mesh.shader);
    if (!mesh.m_pXFile)
        return;
    for (GrTextureSet*& set : mesh.m_pXFile->textureSets)
        Scene().textures.Release(set);
    DeleteMeshGpuCopy(*mesh.m_pXFile);
    // Vertices and indices stay, but with m_NumMaterials at 0 SetMeshTexture refuses every
    // material afterwards.
    mesh.m_pXFile->materials.clear();
    mesh.m_pXFile->textureSets.clear();
    mesh.m_pXFile->m_NumMaterials = 0;
}
