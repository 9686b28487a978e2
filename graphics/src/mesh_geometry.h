#pragma once
// Geometry editing of meshes in ordinary memory: bounds, normals, copies,
// transforms, centring, splitting, triangle search and the sprite square.
// None of it needs a GPU; each change marks the GPU copy stale.
#include <vector>

#include "graphics/gr_matrix.h"
#include "mesh_record.h"

// Box, centre and radius from the vertex positions. False (box unchanged,
// "FAILED: Cannot compute AABB." shown) for a mesh without vertices.
bool ComputeMeshBounds(GrMesh& mesh);

// Per-vertex normals: face normals (clockwise front faces) summed over every
// face that touches the vertex's position, then normalised, so vertices that
// share a position across a texture seam get one smooth normal.
void ComputeMeshNormals(GrXFile& geometry);

// Copies positions and indices into the mesh's search copies.
void BuildMeshCopies(GrMesh& mesh);

// Every vertex position (and the position copy) becomes position * matrix;
// then bounds and normals again.
void TransformMesh(GrMesh& mesh, const GrMatrix& matrix);

// Moves the vertices so the box centre is the origin; nothing when it is
// already exactly there. The search copies keep their values.
void CentreMesh(GrMesh& mesh);

// One piece of a split: its own vertices and indices into them.
struct MeshPiece {
    std::vector<CustomVertexXYZCUV> vertices;
    std::vector<uint16_t> indices;
};

constexpr int kMaxSplitPieces = 100;

// Cuts the geometry, in face order, into pieces of at most maxVertices
// vertices. False (no pieces) when a face cannot fit (maxVertices < 3) or
// more than kMaxSplitPieces pieces would be needed.
bool SplitMesh(const GrXFile& geometry, int maxVertices, std::vector<MeshPiece>& pieces);

// Appends x, y, z of the three corners of every triangle of the mesh's
// copies that has a corner closer than radius to point, for meshes whose
// bounding sphere reaches the point's sphere (mesh coordinates).
void FindMeshTriangles(const GrMesh& mesh, const double point[3], double radius, std::vector<double>& out);

// A part of an image in texture coordinates, u left to right, v top to bottom.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The sprite square of height s (screen units), 0.75 s wide, white, z = 1,
// one white material, two faces; only the part of it that shows the image's
// area `shown` (the whole square for the whole image).
void BuildSpriteGeometry(GrXFile& geometry, float s, const UvRect& shown = {});

// One white material drawing the whole index list.
void SetSingleWhiteMaterial(GrXFile& geometry);
