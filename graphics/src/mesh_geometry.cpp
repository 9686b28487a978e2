/*
 * Edits mesh geometry in ordinary memory: bounds, smooth normals, search copies, transforms,
 * centring, splitting, triangle search and the sprite square. The vertex positions in GrXFile are
 * the source. ComputeMeshBounds writes the box, centre and radius onto GrMesh. BuildMeshCopies
 * fills the search copies that FindMeshTriangles reads, and TransformMesh moves both the vertices
 * and the copies, then recomputes bounds and normals. Routines that rewrite vertices in place set
 * dirty, so the GPU copy is uploaded again on the next draw.
 */
#include "mesh_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "platform/message_box.h"

namespace {

struct Vec3 {
    float x, y, z;
};

Vec3 PositionOf(const CustomVertexXYZCUV& v) { return {v.x, v.y, v.z}; }

Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Unnormalised cross product. Its length is twice the triangle's area, so larger faces weigh more
// when ComputeMeshNormals sums them.
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Key of a position for finding vertices that share it (bit-exact match).
struct PositionKey {
    // Raw bit patterns of x, y and z. Equality is bytewise, so two positions match only when every
    // bit agrees, after KeyOf has folded -0 onto +0.
    uint32_t bits[3];
    bool operator==(const PositionKey& o) const { return std::memcmp(bits, o.bits, sizeof bits) == 0; }
};

struct PositionKeyHash {
    size_t operator()(const PositionKey& k) const
    {
        return (static_cast<size_t>(k.bits[0]) * 73856093u) ^ (static_cast<size_t>(k.bits[1]) * 19349663u) ^
               (static_cast<size_t>(k.bits[2]) * 83492791u);
    }
};

PositionKey KeyOf(const CustomVertexXYZCUV& v)
{
    // +0.0f folds -0 onto 0 so both count as one position.
    const float p[3] = {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f};
    PositionKey key;
    std::memcpy(key.bits, p, sizeof key.bits);
    return key;
}

} // namespace

bool ComputeMeshBounds(GrMesh& mesh)
{
    // A mesh without geometry reads as an empty list and takes the failure branch below.
    const auto& vertices = mesh.m_pXFile ? mesh.m_pXFile->vertices : std::vector<CustomVertexXYZCUV>{};
    if (vertices.empty()) {
        ShowMessageBox("FAILED: Cannot compute AABB.", "ERROR");
        return false;
    }
    // Both corners start at the first vertex rather than at infinities, so the loop only narrows
    // onto real coordinates.
    float lo[3] = {vertices[0].x, vertices[0].y, vertices[0].z};
    float hi[3] = {lo[0], lo[1], lo[2]};
    for (const CustomVertexXYZCUV& v : vertices) {
        const float p[3] = {v.x, v.y, v.z};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
    float squared = 0;
    for (int i = 0; i < 3; ++i) {
        mesh.origin[i] = lo[i];
        mesh.extent[i] = hi[i];
        const float side = hi[i] - lo[i];
        squared += side * side;
        mesh.centre[i] = lo[i] + side / 2;
    }
    // The radius is half the box diagonal. A box from (0,0,0) to (2,2,1) gives squared 4+4+1 = 9,
    // radius 1.5 and centre (1,1,0.5).
    mesh.radius = std::sqrt(squared) / 2;
    return true;
}

void ComputeMeshNormals(GrXFile& geometry)
{
    auto& vertices = geometry.vertices;
    std::unordered_map<PositionKey, Vec3, PositionKeyHash> sums;
    const auto& indices = geometry.indices;
    // Faces are read three indices at a time; one or two trailing indices that make no whole face
    // are ignored.
    for (size_t f = 0; f + 2 < indices.size(); f += 3) {
        // A face with any index past the vertices adds nothing, instead of reading outside the
        // list.
        if (indices[f] >= vertices.size() || indices[f + 1] >= vertices.size() || indices[f + 2] >= vertices.size())
            continue;
        const CustomVertexXYZCUV* corner[3] = {&vertices[indices[f]], &vertices[indices[f + 1]], &vertices[indices[f + 2]]};
        const Vec3 p0 = PositionOf(*corner[0]);
        const Vec3 n = Cross(Sub(PositionOf(*corner[1]), p0), Sub(PositionOf(*corner[2]), p0));
        for (const CustomVertexXYZCUV* c : corner) {
            // Sums are keyed by position, not by vertex index. Vertices at the same point with
            // different texture coordinates therefore collect the same sum, and each use of a
            // position by a face adds that face's normal.
            Vec3& sum = sums[KeyOf(*c)];
            sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
        }
    }
    for (CustomVertexXYZCUV& v : vertices) {
        const auto found = sums.find(KeyOf(v));
        // A vertex that no face touches gets a zero normal, and a zero sum is left as it is rather
        // than divided by zero.
        Vec3 n = found == sums.end() ? Vec3{0, 0, 0} : found->second;
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length > 0)
            n = {n.x / length, n.y / length, n.z / length};
        v.nx = n.x;
        v.ny = n.y;
        v.nz = n.z;
    }
    // The normals changed, so the GPU copy has to be uploaded again.
    geometry.dirty = true;
}

void BuildMeshCopies(GrMesh& mesh)
{
    // The copies are cleared first, so a mesh without geometry ends with empty copies rather than
    // stale ones.
    mesh.positions.clear();
    mesh.indexCopy.clear();
    if (!mesh.m_pXFile)
        return;
    for (const CustomVertexXYZCUV& v : mesh.m_pXFile->vertices)
        mesh.positions.insert(mesh.positions.end(), {v.x, v.y, v.z});
    mesh.indexCopy = mesh.m_pXFile->indices;
}

void TransformMesh(GrMesh& mesh, const GrMatrix& matrix)
{
    if (!mesh.m_pXFile || mesh.m_pXFile->vertices.empty())
        return; // a model that failed to load has nothing to move
    for (CustomVertexXYZCUV& v : mesh.m_pXFile->vertices) {
        const GrVec3 p = GrVec3TransformCoord({v.x, v.y, v.z}, matrix);
        v.x = p.x;
        v.y = p.y;
        v.z = p.z;
    }
    // The search copies move with the vertices so FindMeshTriangles stays in step; only whole x,
    // y, z triples are transformed.
    for (size_t i = 0; i + 2 < mesh.positions.size(); i += 3) {
        const GrVec3 p = GrVec3TransformCoord({mesh.positions[i], mesh.positions[i + 1], mesh.positions[i + 2]}, matrix);
        mesh.positions[i] = p.x;
        mesh.positions[i + 1] = p.y;
        mesh.positions[i + 2] = p.z;
    }
    // Box and normals are recomputed from the moved vertices, and ComputeMeshNormals also marks
    // the geometry dirty.
    ComputeMeshBounds(mesh);
    ComputeMeshNormals(*mesh.m_pXFile);
}

void CentreMesh(GrMesh& mesh)
{
    // The exact-zero test skips a mesh that is already centred, or one whose bounds were never
    // computed.
    if (mesh.centre[0] == 0 && mesh.centre[1] == 0 && mesh.centre[2] == 0)
        return;
    if (mesh.m_pXFile) {
        for (CustomVertexXYZCUV& v : mesh.m_pXFile->vertices) {
            v.x -= mesh.centre[0];
            v.y -= mesh.centre[1];
            v.z -= mesh.centre[2];
        }
        mesh.m_pXFile->dirty = true;
    }
    // The box corners shift by the centre, so the box keeps its size. Origin (0,0,0), extent
    // (2,2,1) and centre (1,1,0.5) become (-1,-1,-0.5) to (1,1,0.5).
    for (int i = 0; i < 3; ++i) {
        mesh.origin[i] -= mesh.centre[i];
        mesh.extent[i] -= mesh.centre[i];
        mesh.centre[i] = 0;
    }
}

bool SplitMesh(const GrXFile& geometry, int maxVertices, std::vector<MeshPiece>& pieces)
{
    pieces.clear();
    if (maxVertices < 3)
        return false;
    std::map<uint16_t, uint16_t> local; // vertex index -> index in the current piece
    const auto& indices = geometry.indices;
    for (size_t f = 0; f + 2 < indices.size(); f += 3) {
        // Counts how many of this face's corners the current piece still lacks, to decide whether
        // the face fits.
        int fresh = 0;
        for (size_t k = 0; k < 3; ++k)
            fresh += local.count(indices[f + k]) ? 0 : 1;
        // A new piece starts when the face would push the current piece past maxVertices. Since
        // maxVertices is at least 3, a face always fits an empty piece.
        if (pieces.empty() || static_cast<int>(pieces.back().vertices.size()) + fresh > maxVertices) {
            // Needing piece number kMaxSplitPieces + 1 fails the whole split and leaves pieces
            // empty.
            if (static_cast<int>(pieces.size()) == kMaxSplitPieces) {
                pieces.clear();
                return false;
            }
            pieces.emplace_back();
            local.clear();
        }
        MeshPiece& piece = pieces.back();
        for (size_t k = 0; k < 3; ++k) {
            const uint16_t source = indices[f + k];
            // try_emplace gives a vertex already in this piece its existing local index and a new
            // vertex the next index, so a shared corner is copied once per piece.
            auto [slot, added] = local.try_emplace(source, static_cast<uint16_t>(piece.vertices.size()));
            if (added)
                piece.vertices.push_back(geometry.vertices.at(source));
            piece.indices.push_back(slot->second);
        }
    }
    return true;
}

void FindMeshTriangles(const GrMesh& mesh, const double point[3], double radius, std::vector<double>& out)
{
    double toCentre = 0;
    for (int i = 0; i < 3; ++i)
        toCentre += (point[i] - mesh.centre[i]) * (point[i] - mesh.centre[i]);
    // The mesh is rejected whole when the point's sphere cannot reach its bounding sphere. For
    // example, centre distance 5, mesh radius 2 and radius 1 give reach 3, and 9 < 25 returns at
    // once.
    const double reach = mesh.radius + radius;
    if (reach * reach < toCentre)
        return;
    const auto& p = mesh.positions;
    const size_t vertexCount = p.size() / 3;
    for (size_t f = 0; f + 2 < mesh.indexCopy.size(); f += 3) {
        bool near = false;
        for (size_t k = 0; k < 3; ++k) {
            const size_t v = mesh.indexCopy[f + k];
            // A face with an index past the position copy is skipped whole, even if an earlier
            // corner was near.
            if (v >= vertexCount) {
                near = false;
                break;
            }
            double squared = 0;
            for (int i = 0; i < 3; ++i)
                squared += (p[3 * v + i] - point[i]) * (p[3 * v + i] - point[i]);
            // Distances are compared squared, and one corner strictly inside radius is enough.
            near = near || squared < radius * radius;
        }
        if (!near)
            continue;
        // Appends nine doubles per matching face, the three corners in index order; out is never
        // cleared here.
        for (size_t k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i)
                out.push_back(p[3 * mesh.indexCopy[f + k] + i]);
    }
}

void SetSingleWhiteMaterial(GrXFile& geometry)
{
    geometry.materials.assign(1, GrMaterial{});
    geometry.textureSets.assign(1, nullptr);
    // One subset covers every index, drawn with material 0 and no texture.
    geometry.subsets.assign(1, GrSubset{0, static_cast<uint32_t>(geometry.indices.size())});
    geometry.m_NumMaterials = 1;
}

void BuildSpriteGeometry(GrXFile& geometry, float s, const UvRect& shown)
{
    auto corner = [s](float u, float v) {
        CustomVertexXYZCUV c;
        // u runs 0 to 1 across a width of 0.75 s, and v runs from 0 at the top (y = s) to 1 at the
        // bottom (y = 0). The shown rectangle is therefore cut from the same square that the whole
        // image fills.
        c.x = 0.75f * s * u;
        c.y = s * (1.0f - v);
        c.z = 1.0f;
        c.u = u;
        c.v = v;
        return c;
    };
    geometry.vertices = {corner(shown.u0, shown.v0), corner(shown.u0, shown.v1), corner(shown.u1, shown.v0),
                         corner(shown.u1, shown.v1)};
    // With the whole image the corners are 0 (0,s), 1 (0,0), 2 (0.75s,s) and 3 (0.75s,0), and
    // faces 2,1,0 and 1,2,3 cover the square as two triangles.
    geometry.indices = {2, 1, 0, 1, 2, 3};
    SetSingleWhiteMaterial(geometry);
    GrMaterial& white = geometry.materials[0];
    // Replaces the default black specular and emissive colours, so all four colours become opaque
    // white.
    for (float* colour : {white.diffuse, white.ambient, white.specular, white.emissive})
        std::fill(colour, colour + 4, 1.0f);
    geometry.dirty = true;
}
