/*
 * Checks the vertices BuildCrossSectionShape writes: each shape's count, a flat layout at z = 0
 * with zero normals and every colour bit set, the exact slab corners, half-pipe and ring points on
 * a circle of radius 0.5 with their u values, and that an unknown shape empties the output.
 */
#include "track/cross_section_shapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

DynArray<CustomVertexXYZCUV> Shape(CrossSectionShape shape)
{
    DynArray<CustomVertexXYZCUV> vertices;
    BuildCrossSectionShape(shape, vertices);
    return vertices;
}

} // namespace

TEST(CrossSectionShapesTest, EveryShapeLiesFlatWithWhiteUnlitVertices)
{
    const struct {
        CrossSectionShape shape;
        int count;
    } cases[] = {{kSlabShape, 4}, {kHalfPipeShape, 9}, {kRingShape, 21}};
    for (const auto& c : cases) {
        // Labels any failure with the shape being checked.
        SCOPED_TRACE(c.shape);
        const DynArray<CustomVertexXYZCUV> vertices = Shape(c.shape);
        ASSERT_EQ(c.count, vertices.Count());
        for (const CustomVertexXYZCUV& v : vertices) {
            EXPECT_EQ(0.0f, v.z);
            EXPECT_EQ(0.0f, v.nx);
            EXPECT_EQ(0.0f, v.ny);
            EXPECT_EQ(0.0f, v.nz);
            EXPECT_EQ(0xFFFFFFFFu, v.color);
            EXPECT_EQ(0.0f, v.v);
        }
    }
}

TEST(CrossSectionShapesTest, SlabCorners)
{
    const DynArray<CustomVertexXYZCUV> slab = Shape(kSlabShape);
    const float expected[4][3] = {{0.5f, -0.5f, 0.0f}, {0.5f, -0.1f, 0.3f}, {-0.5f, -0.1f, 0.7f}, {-0.5f, -0.5f, 0.1f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i][0], slab[i].x);
        EXPECT_EQ(expected[i][1], slab[i].y);
        EXPECT_EQ(expected[i][2], slab[i].u);
    }
}

TEST(CrossSectionShapesTest, HalfPipeHangsBelowFromRightToLeft)
{
    const DynArray<CustomVertexXYZCUV> pipe = Shape(kHalfPipeShape);
    EXPECT_FLOAT_EQ(0.5f, pipe[0].x);
    EXPECT_NEAR(-0.5f, pipe[8].x, 1e-6);
    EXPECT_FLOAT_EQ(-0.5f, pipe[4].y);
    // Eight steps run from +x to -x, so index 4 is the bottom. k / 8.0f is exact in float, so u is
    // compared exactly.
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(0.5, std::hypot(pipe[k].x, pipe[k].y), 1e-6);
        EXPECT_LE(pipe[k].y, 1e-6f);
        EXPECT_EQ(k / 8.0f, pipe[k].u);
    }
}

TEST(CrossSectionShapesTest, RingRunsClockwiseFromTheTopAndClosesItsSeam)
{
    const DynArray<CustomVertexXYZCUV> ring = Shape(kRingShape);
    EXPECT_EQ(0.0f, ring[0].x);
    EXPECT_EQ(0.5f, ring[0].y);
    // A quarter turn clockwise seen from +z reaches +x.
    EXPECT_FLOAT_EQ(0.5f, ring[5].x);
    EXPECT_NEAR(0.0f, ring[5].y, 1e-6);
    float u = 0.0f;
    // The expected u is a running float sum of 0.05f, so exact equality holds only if the builder
    // accumulates u the same way. Index 5 of 20 is a quarter turn.
    for (int k = 0; k < 20; ++k) {
        EXPECT_NEAR(0.5, std::hypot(ring[k].x, ring[k].y), 1e-6);
        EXPECT_EQ(u, ring[k].u);
        u += 0.05f;
    }
    // The seam vertex repeats the first position with u = 1, so the texture spans the whole ring.
    EXPECT_EQ(ring[0].x, ring[20].x);
    EXPECT_EQ(ring[0].y, ring[20].y);
    EXPECT_EQ(1.0f, ring[20].u);
}

TEST(CrossSectionShapesTest, UnknownShapeIsEmpty)
{
    // Filling the array first shows that an unknown shape clears earlier vertices.
    DynArray<CustomVertexXYZCUV> vertices = Shape(kRingShape);
    BuildCrossSectionShape(kShapeCount, vertices);
    EXPECT_EQ(0, vertices.Count());
}
