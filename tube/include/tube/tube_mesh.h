#pragma once
// The tube's triangle mesh as plain data: a ring of shape vertices at every
// track section, neighbouring rings joined by bands of triangles.
// Nothing here touches the graphics library (see track_graphics.h for that).
#include "core/custom_vertex.h"
#include "core/dyn_array.h"

#include <cstdint>

class RaceTrack;

// The tube is handed to the graphics library in objects of this many
// triangles: three section intervals of the 21-vertex ring.
constexpr int kTubeTrianglesPerPiece = 120;
// The texture repeats every this many length units along the track.
constexpr double kTubeTextureLength = 30.0;
// 16-bit indices address at most this many vertices.
constexpr int kTubeMaxVertices = 65536;

struct TubeMesh {
    DynArray<CustomVertexXYZCUV> vertices; // vertex (j, k) of section j, shape vertex k at j*n + k
    DynArray<uint16_t> indices;            // three per triangle
};

// Appends the indices of the bands joining `sections` rings of `ringSize`
// vertices: 6 * (ringSize - 1) * (sections - 1) indices, none when either
// count is below 2. Callers keep ringSize * sections within kTubeMaxVertices.
void AppendTubeIndices(int ringSize, int sections, DynArray<uint16_t>& indices);

// Builds the mesh of the whole tube in the track's own frame (z up) from its
// sections, its first tube segment's shape and its centre line.
// Returns false and leaves `mesh` empty (with a line on stderr) when the tube
// would need more vertices than 16-bit indices can address, or when the
// track has no usable shape.
bool MakeTubeMesh(const RaceTrack& track, TubeMesh& mesh);
