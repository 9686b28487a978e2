/*
 * Tests how tube geometry is built from a race track. AppendTubeIndices joins rings of vertices
 * into bands, with two triangles for each quad. MakeTubeMesh places one ring of the ring shape's
 * vertices round the centre line at each section, and sets texture v from the distance along the
 * track. MakeTubeMesh also refuses tracks whose vertices sixteen-bit indices cannot reach, and
 * segments that name an unknown shape. Most tests use FlatLoop, a square of four control points in
 * the z-up editor frame, so each ring's top is plain +z.
 */
#include "tube/tube_mesh.h"

#include "track/race_track.h"
#include "track/track_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

namespace {

// A track in the editor's frame (z up) whose centre line is a square of
// control points: flat everywhere, so every side vector has length 1.
RaceTrack FlatLoop(double halfSize)
{
    RaceTrack track;
    track.CentreLine().SetUp(Vector3D(0, 0, 1));
    track.AddControlPoint(Point3D(-halfSize, -halfSize, 0));
    track.AddControlPoint(Point3D(halfSize, -halfSize, 0));
    track.AddControlPoint(Point3D(halfSize, halfSize, 0));
    track.AddControlPoint(Point3D(-halfSize, halfSize, 0));
    return track;
}

} // namespace

TEST(TubeIndices, BandsOfTwoTrianglesJoinNeighbouringRings)
{
    DynArray<uint16_t> indices;
    AppendTubeIndices(4, 3, indices);
    // Six indices per quad, ring - 1 = 3 quads per band and sections - 1 = 2 bands: the ring's
    // last vertex starts no quad of its own.
    ASSERT_EQ(indices.Count(), 6 * 3 * 2);
    // Quad (j = 1, k = 2) of rings of 4: vertices 6, 10, 7 and 7, 10, 11.
    const int quad = (1 * 3 + 2) * 6;
    // Vertex k of ring j is j * 4 + k = 6, and its neighbour in the next ring is 6 + 4 = 10,
    // giving triangles (6, 10, 7) and (7, 10, 11).
    const uint16_t expected[6] = {6, 10, 7, 7, 10, 11};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(indices[quad + i], expected[i]) << "index " << i;
}

TEST(TubeIndices, FewerThanTwoRingsOrVerticesGiveNothing)
{
    // One section, no sections or a one-vertex ring each leave (ring - 1) * (sections - 1) at zero
    // or below, so nothing may be appended.
    for (auto [ring, sections] : {std::pair{21, 1}, std::pair{21, 0}, std::pair{1, 5}}) {
        DynArray<uint16_t> indices;
        AppendTubeIndices(ring, sections, indices);
        EXPECT_EQ(indices.Count(), 0) << ring << " x " << sections;
    }
}

TEST(TubeMesh, DefaultSectionsWithThreePointsMakeOneBandOfFortyTriangles)
{
    RaceTrack track;
    track.CentreLine().SetUp(Vector3D(0, 0, 1));
    // Points added straight to the spline keep the default two sections.
    track.CentreLine().AddPoint(Point3D(0, 0, 0));
    track.CentreLine().AddPoint(Point3D(100, 0, 0));
    track.CentreLine().AddPoint(Point3D(0, 100, 0));
    TubeMesh mesh;
    ASSERT_TRUE(MakeTubeMesh(track, mesh));
    // 2 sections x 21 vertices = 42, and one band of 20 quads x 6 = 120 indices, which is 40
    // triangles.
    EXPECT_EQ(mesh.vertices.Count(), 42);
    EXPECT_EQ(mesh.indices.Count(), 120);
    // Both rings lie round the first control point (u 0 and u 1).
    for (int k = 0; k < 21; ++k) {
        EXPECT_NEAR(mesh.vertices[k].x, mesh.vertices[21 + k].x, 1e-3);
        EXPECT_NEAR(mesh.vertices[k].z, mesh.vertices[21 + k].z, 1e-3);
    }
}

TEST(TubeMesh, RingIsACircleOfHalfTheWidthAcrossTheTrack)
{
    RaceTrack track = FlatLoop(200);
    TubeMesh mesh;
    ASSERT_TRUE(MakeTubeMesh(track, mesh));
    const Spline& centre = track.CentreLine();
    const int n = track.m_Shapes[kRingShape].Count();
    ASSERT_EQ(n, 21);
    // One ring per section, stored ring after ring, so vertex k of section j sits at j * n + k.
    ASSERT_EQ(mesh.vertices.Count(), n * track.m_Sections.Count());
    // Every seventh section is sampled to keep the test short.
    for (int j = 0; j < track.m_Sections.Count(); j += 7) {
        const TrackSection& section = track.m_Sections[j];
        const Point3D c = centre.GetPoint(section.u);
        const Vector3D t = centre.GetTangent(section.u);
        for (int k = 0; k < n; ++k) {
            const CustomVertexXYZCUV& v = mesh.vertices[j * n + k];
            // A radial of length width / 2 that is square to the tangent puts the vertex on a
            // circle lying across the track.
            const Vector3D radial(v.x - c.x, v.y - c.y, v.z - c.z);
            EXPECT_NEAR(radial.Length(), section.width / 2, 1e-3) << "section " << j << " vertex " << k;
            EXPECT_NEAR(Dot(radial, t), 0.0, 1e-3) << "section " << j << " vertex " << k;
        }
        // The ring starts at the top, straight above the centre line.
        EXPECT_NEAR(mesh.vertices[j * n].z, c.z + section.width / 2, 1e-3);
    }
}

TEST(TubeMesh, TextureRepeatsEveryThirtyLengthUnitsAlongTheTrack)
{
    RaceTrack track = FlatLoop(200);
    TubeMesh mesh;
    ASSERT_TRUE(MakeTubeMesh(track, mesh));
    const double length = track.CentreLine().GetLength();
    const int n = 21;
    for (int j = 0; j < track.m_Sections.Count(); ++j) {
        // v is the track length up to section j divided by 30. For example, a section at u 0.5 of
        // a loop of length L gets v = L / 60. The tolerance grows with v, because v reaches the
        // hundreds.
        const double expected = length * track.m_Sections[j].u / 30.0;
        EXPECT_NEAR(mesh.vertices[j * n + 5].v, expected, 1e-3 * (1 + expected));
        // u is copied from the ring shape's own point 5 and does not change along the track.
        EXPECT_FLOAT_EQ(mesh.vertices[j * n + 5].u, track.m_Shapes[kRingShape][5].u);
    }
}

TEST(TubeMesh, TheMostSectionsATrackMayHoldMakeATube)
{
    RaceTrack track = FlatLoop(200);
    track.m_Sections.Clear();
    for (int j = 0; j < TrackFile::kMaxSections; ++j) {
        TrackSection section;
        // Sections are spread evenly from u 0 to u 1.
        section.u = double(j) / (TrackFile::kMaxSections - 1);
        track.m_Sections.Append(section);
    }
    TubeMesh mesh;
    ASSERT_TRUE(MakeTubeMesh(track, mesh));
    EXPECT_EQ(mesh.vertices.Count(), TrackFile::kMaxSections * track.m_Shapes[kRingShape].Count());
    EXPECT_LE(mesh.vertices.Count(), kTubeMaxVertices);
    uint16_t highest = 0;
    for (uint16_t index : mesh.indices)
        highest = std::max(highest, index);
    // The highest index is the last vertex, so no index has wrapped past sixteen bits and the mesh
    // refers to the final ring.
    EXPECT_EQ(highest, mesh.vertices.Count() - 1);
}

TEST(TubeMesh, RefusesATubeThatSixteenBitIndicesCannotAddress)
{
    RaceTrack track = FlatLoop(200);
    track.m_Sections.Clear();
    // Since (floor(M / 21) + 1) * 21 > M for M = kTubeMaxVertices, these rings of 21 need at least
    // one vertex more than the limit.
    for (int j = 0; j < kTubeMaxVertices / 21 + 1; ++j) {
        TrackSection section;
        section.u = j / 4000.0;
        track.m_Sections.Append(section);
    }
    TubeMesh mesh;
    EXPECT_FALSE(MakeTubeMesh(track, mesh));
    // A refused mesh is left with no vertices and no indices.
    EXPECT_EQ(mesh.vertices.Count(), 0);
    EXPECT_EQ(mesh.indices.Count(), 0);
}

TEST(TubeMesh, RefusesAnUnknownShape)
{
    RaceTrack track = FlatLoop(200);
    // Shape 7 names no shape the track holds.
    track.m_TubeSegments[0].shapeIndex = 7;
    TubeMesh mesh;
    EXPECT_FALSE(MakeTubeMesh(track, mesh));
}
