/*
 * Builds the tube as plain vertex and index arrays. MakeTubeMesh checks the first tube segment's
 * shape and the vertex limit. For each section it places a copy of the shape at the centre-line
 * point, scaled by the section's width, and AppendTubeIndices then joins each ring to the next
 * with two triangles per shape edge. Both functions share one layout: vertex (j, k) sits at j *
 * ringSize + k.
 */
#include "tube/tube_mesh.h"

#include "track/race_track.h"

#include <cstdio>

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

void AppendTubeIndices(int ringSize, int sections, DynArray<uint16_t>& indices)
{
    if (ringSize < 2 || sections < 2)
        return;
    // Reserving the exact count once keeps the appends below from reallocating.
    indices.Reserve(indices.Count() + 6 * (ringSize - 1) * (sections - 1));
    for (int j = 0; j + 1 < sections; ++j) {
        // k stops at ringSize - 2, so the last shape vertex is not joined back to the first; the
        // band closes only where the shape itself starts and ends at the same point.
        for (int k = 0; k + 1 < ringSize; ++k) {
            const auto here = static_cast<uint16_t>(j * ringSize + k);
            const auto next = static_cast<uint16_t>((j + 1) * ringSize + k);
            // Two triangles per quad, (here, next, here + 1) and (here + 1, next, next + 1); for
            // ringSize 21, j = 0 and k = 0 give (0, 21, 1) and (1, 21, 22).
            indices.Append(here);
            indices.Append(next);
            indices.Append(static_cast<uint16_t>(here + 1));
            indices.Append(static_cast<uint16_t>(here + 1));
            indices.Append(next);
            indices.Append(static_cast<uint16_t>(next + 1));
        }
    }
}

bool MakeTubeMesh(const RaceTrack& track, TubeMesh& mesh)
{
    // Clearing first is what leaves the mesh empty on every early return.
    mesh.vertices.Clear();
    mesh.indices.Clear();
    // A track without tube segments returns false here with no message.
    if (track.m_TubeSegments.Count() == 0)
        return false;
    const int shapeIndex = track.m_TubeSegments[0].shapeIndex;
    if (shapeIndex < 0 || shapeIndex >= kShapeCount) {
        std::fprintf(stderr, "tube: the track names cross-section shape %d, which does not exist\n", shapeIndex);
        return false;
    }
    const DynArray<CustomVertexXYZCUV>& shape = track.m_Shapes[shapeIndex];
    const int ringSize = shape.Count();
    const int sections = track.m_Sections.Count();
    // The product is taken in long before the comparison. With a 21-vertex ring, 3120 sections
    // (65520 vertices) pass and 3121 (65541) do not. A shape with no vertices, or a track with no
    // sections, passes and gives an empty mesh with true.
    if (static_cast<long>(ringSize) * sections > kTubeMaxVertices) {
        std::fprintf(stderr, "tube: %d sections of %d vertices exceed the %d vertices a tube mesh can address\n",
                     sections, ringSize, kTubeMaxVertices);
        return false;
    }

    const Spline& centre = track.CentreLine();
    const double length = centre.GetLength();
    mesh.vertices.Reserve(ringSize * sections);
    for (int j = 0; j < sections; ++j) {
        const TrackSection& section = track.m_Sections[j];
        const Point3D c = centre.GetPoint(section.u);
        const Vector3D s = centre.GetSide(section.u);
        const double w = section.width;
        // Texture repeats so far along the track: a section at u 0.5 on a 1500-unit line starts at
        // 25.
        const double base = length * section.u / kTubeTextureLength;
        for (const CustomVertexXYZCUV& k : shape) {
            // The shape's x runs along the (unnormalised) side vector, its y
            // along the track frame's up axis z.
            CustomVertexXYZCUV v;
            // s is not normalised, so the ring's sideways reach is k.x * w * |s|, and the z of s
            // is ignored.
            v.x = static_cast<float>(c.x + s.x * k.x * w);
            v.y = static_cast<float>(c.y + s.y * k.x * w);
            v.z = static_cast<float>(c.z + k.y * w);
            v.color = 0xFFFFFFFF;
            v.u = k.u;
            v.v = static_cast<float>(base + k.v);
            mesh.vertices.Append(v);
        }
    }
    AppendTubeIndices(ringSize, sections, mesh.indices);
    return true;
}
