// The per-object operations of the facade: creation, deletion, placement,
// textures, bounds and hot spots.
#include <cassert>
#include <cstdio>
#include <cstring>

#include "gob_file.h"
#include "graphics/gr_objects.h"
#include "hot_spot_file.h"
#include "mesh_geometry.h"
#include "mesh_table.h"
#include "particle_table.h"
#include "platform/message_box.h"
#include "scene_state.h"
#include "text_scanner.h"

namespace {

// Creates an object for a mesh table index, cuts its name to kObjectNameMaxChars characters and
// hands it to the scene's groups, which return the pointer that callers keep.
GrObject* AddObject(int mesh, const std::string& name, int group)
{
    auto object = std::make_unique<GrObject>();
    object->mesh = mesh;
    object->name = name.substr(0, kObjectNameMaxChars);
    return Scene().groups.Add(std::move(object), group);
}

// Null for a null object or for a mesh index outside the table.
GrMesh* MeshOf(const GrObject* obj) { return obj ? MeshAt(obj->mesh) : nullptr; }

void MovePosition(const GrMatrix& translation, GrObject* obj)
{
    // The previous translation is kept alongside the new one.
    obj->previousTranslation = obj->translation;
    obj->translation = translation;
}

GrMatrix RotationXYZ(float x, float y, float z)
{
    // Rotation matrices multiplied in the order X, Y, Z.
    return GrMatrixMultiply(GrMatrixMultiply(GrMatrixRotationX(x), GrMatrixRotationY(y)), GrMatrixRotationZ(z));
}

} // namespace

GrObject* GrLoadObject(const char* strGobFile, int group)
{
    assert(strGobFile);
    std::string text;
    // The asserts vanish in release builds, so these null checks still return null there.
    if (!strGobFile || !ReadTextFile(strGobFile, text))
        return nullptr;
    GobFile gob;
    if (!ParseGobFile(text, gob)) {
        std::fprintf(stderr, "%s: not an object file (four words: kind, file, effect, technique of at most 27 characters)\n",
                     strGobFile);
        return nullptr;
    }
    // The kind word picks the creator; any other kind gives null without a message.
    if (gob.kind == "MODEL")
        return GrCreateModel(gob.file.c_str(), gob.effect.c_str(), gob.technique.c_str(), group);
    if (gob.kind == "SPRITE")
        return GrCreateSprite(gob.file.c_str(), gob.effect.c_str(), gob.technique.c_str(), group);
    return nullptr;
}

GrObject* GrCreateModel(const char* strFile, const char* strShader, const char* strTechnique, int group)
{
    assert(strFile && strShader && strTechnique);
    if (!strFile || !strShader || !strTechnique)
        return nullptr;
    // The object gets an entry even when the model cannot be read, and its name is the file name.
    return AddObject(CreateModelMesh(strFile, strShader, strTechnique), strFile, group);
}

GrObject* GrCreateSprite(const char* strFile, const char* strShader, const char* strTechnique, int group)
{
    assert(strFile && strShader && strTechnique);
    if (!strFile || !strShader || !strTechnique)
        return nullptr;
    return AddObject(CreateSpriteMesh(strFile, strShader, strTechnique), strFile, group);
}

GrObject* GrCreateObjectFromVertices(const CustomVertexXYZCUV* pVertexData, int numVertices, const uint16_t* pIndices,
                                     int numIndices, int group)
{
    assert(pVertexData);
    assert(numVertices > 0);
    assert(pIndices);
    assert(numIndices > 0);
    // Each such object gets the fixed name and, through CreateMeshFromVertices, one white material
    // and the default shader.
    return AddObject(CreateMeshFromVertices(pVertexData, numVertices, pIndices, numIndices), "Unnamed object.", group);
}

void GrDestroyObject(GrObject** obj)
{
    assert(obj);
    if (!obj || !*obj)
        return;
    // Particle systems are detached before the object is destroyed, and the caller's pointer is
    // set to null afterwards.
    DetachParticleSystemsFrom(*obj);
    Scene().groups.Destroy(*obj);
    *obj = nullptr;
}

void GrSetPosition(float x, float y, float z, GrObject* obj)
{
    assert(obj);
    if (obj)
        MovePosition(GrMatrixTranslation(x, y, z), obj);
}

void GrSetPositionv(const float* pos, GrObject* obj)
{
    assert(pos && obj);
    if (pos && obj)
        MovePosition(GrMatrixTranslation(pos[0], pos[1], pos[2]), obj);
}

void GrSetPositionMatrix(const double* pMat, GrObject* obj)
{
    assert(pMat && obj);
    if (pMat && obj)
        MovePosition(GrMatrixFromDoubles(pMat), obj);
}

const GrMatrix* GrGetMatrix(const GrObject* obj)
{
    assert(obj);
    // Only the translation matrix is returned; rotation, scale and the extra matrix are separate
    // fields.
    return obj ? &obj->translation : nullptr;
}

void GrSetRotation(float x, float y, float z, GrObject* obj)
{
    assert(obj);
    if (obj)
        obj->rotation = RotationXYZ(x, y, z);
}

void GrRotate(float x, float y, float z, GrObject* obj)
{
    assert(obj);
    if (obj)
        obj->rotation = GrMatrixMultiply(obj->rotation, RotationXYZ(x, y, z));
}

void GrSetScale(float factor, GrObject* obj) { GrSetScale3(factor, factor, factor, obj); }

void GrSetScale3(float x, float y, float z, GrObject* obj)
{
    assert(obj);
    if (!obj)
        return;
    // Replaces any earlier scale with a diagonal matrix, so GrSetScale(2) puts 2, 2, 2 on the
    // diagonal.
    obj->scale = GrMatrixIdentity();
    obj->scale.m[0][0] = x;
    obj->scale.m[1][1] = y;
    obj->scale.m[2][2] = z;
}

void GrSetOrientationMatrix(const double* pMat, GrObject* obj)
{
    assert(pMat && obj);
    if (pMat && obj)
        obj->extra = GrMatrixFromDoubles(pMat);
}

void GrSetTexture(int material, const char* strFile, GrObject* obj)
{
    assert(strFile && obj);
    GrMesh* mesh = MeshOf(obj);
    // A material index out of range is ignored without notice, as the result of SetMeshTexture is
    // dropped.
    if (strFile && mesh)
        SetMeshTexture(*mesh, material, strFile);
}

void GrHideObject(GrObject* obj)
{
    assert(obj);
    Scene().groups.Hide(obj);
}

void GrShowObject(GrObject* obj)
{
    assert(obj);
    Scene().groups.Show(obj);
}

void GrSetPositionParams(bool flag, GrObject* obj)
{
    assert(obj);
    if (obj)
        obj->flags = flag ? (obj->flags | kObjectPassPositions) : 0;
}

void GrSplitObject(GrObject* obj, int maxVertices)
{
    assert(obj);
    GrMesh* mesh = MeshOf(obj);
    if (!mesh || !mesh->m_pXFile)
        return;
    std::vector<MeshPiece> pieces;
    // Each piece becomes a new object in the same group, with one white material and the default
    // shader, and then the original is destroyed. On failure the original stays whole.
    if (!SplitMesh(*mesh->m_pXFile, maxVertices, pieces)) {
        ShowMessageBox("FAILED: D3DXSplitMesh(...)", "ERROR");
        return; // the object stays whole rather than vanish
    }
    const int group = obj->group;
    for (const MeshPiece& piece : pieces)
        GrCreateObjectFromVertices(piece.vertices.data(), static_cast<int>(piece.vertices.size()), piece.indices.data(),
                                   static_cast<int>(piece.indices.size()), group);
    GrDestroyObject(&obj);
}

void GrGetBounds(float* origin, float* extent, const GrObject* obj)
{
    assert(origin && extent && obj);
    const GrMesh* mesh = MeshOf(obj);
    if (!origin || !extent || !mesh)
        return;
    std::memcpy(origin, mesh->origin, sizeof mesh->origin);
    std::memcpy(extent, mesh->extent, sizeof mesh->extent);
}

void GrGetSize(double* pDiag, const GrObject* obj)
{
    assert(pDiag && obj);
    const GrMesh* mesh = MeshOf(obj);
    if (!pDiag || !mesh)
        return;
    for (int i = 0; i < 3; ++i)
        pDiag[i] = static_cast<double>(mesh->extent[i]) - mesh->origin[i];
}

void GrCenterObjectMesh(GrObject* obj)
{
    assert(obj);
    if (GrMesh* mesh = MeshOf(obj))
        CentreMesh(*mesh);
}

GrObject* GrGetObject(int index, int group) { return Scene().groups.Get(index, group); }

bool GrLoadHotSpots(const char* strFile, GrObject* obj)
{
    assert(strFile && obj);
    std::string text;
    if (!strFile || !obj || !ReadTextFile(strFile, text))
        return false;
    std::vector<GrHotSpot> spots;
    ParseHotSpotFile(text, spots);
    // Spots are appended to any already loaded, and the result is true whenever the file was read,
    // even if it held no spots.
    for (GrHotSpot& spot : spots)
        obj->m_HotSpots.push_back(std::make_unique<GrHotSpot>(std::move(spot)));
    return true;
}

int GrHotSpotCount(const GrObject* obj)
{
    assert(obj);
    return obj ? static_cast<int>(obj->m_HotSpots.size()) : 0;
}

const GrHotSpot* GrGetHotSpot(int index, const GrObject* obj)
{
    assert(obj);
    assert(obj && index < static_cast<int>(obj->m_HotSpots.size()));
    // A negative or too-large index gives null in release builds.
    if (!obj || index < 0 || index >= static_cast<int>(obj->m_HotSpots.size()))
        return nullptr;
    return obj->m_HotSpots[index].get();
}
