/*
 * Checks the left-handed matrix helpers, which treat points as row vectors. Rotations about each
 * axis must agree with the axis-angle form, a product applies its left factor first, and doubles
 * load row by row. The look-at, perspective and orthographic builders must map view space to clip
 * coordinates with depth 0 to 1. Each component is compared through ExpectNear within 1e-5.
 */
#include "graphics/gr_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// 1e-5 absorbs the float rounding in sin and cos of pi/2, whose cosine is not exactly zero.
constexpr float kTolerance = 1e-5f;

void ExpectNear(const GrVec3& actual, const GrVec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

void ExpectNear(const GrMatrix& actual, const GrMatrix& expected)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual.m[r][c], expected.m[r][c], kTolerance) << "row " << r << " column " << c;
}

struct RotationCase {
    const char* name;
    GrMatrix (*rotation)(float);
    GrVec3 axis;
    GrVec3 point;
    GrVec3 quarterTurn; // where the point goes after a rotation by pi/2
};

// Printing the case name lets a failing parameterised case report X, Y or Z instead of a byte
// dump.
void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.name; }

class RotationTest : public ::testing::TestWithParam<RotationCase> {};

// Left-handed rotations: looking from the positive axis towards the origin,
// positive angles turn clockwise.
TEST_P(RotationTest, AQuarterTurnMovesThePointClockwiseSeenFromTheAxis)
{
    const RotationCase& c = GetParam();
    ExpectNear(GrVec3TransformCoord(c.point, c.rotation(kPi / 2)), c.quarterTurn);
    ExpectNear(GrMatrixRotationAxis(c.axis, kPi / 2), c.rotation(kPi / 2));
    // An axis three times as long must give the same matrix, so the axis is normalised before use.
    ExpectNear(GrMatrixRotationAxis({c.axis.x * 3, c.axis.y * 3, c.axis.z * 3}, 0.7f), c.rotation(0.7f));
}

INSTANTIATE_TEST_SUITE_P(Axes, RotationTest,
                         ::testing::Values(RotationCase{"X", GrMatrixRotationX, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                           RotationCase{"Y", GrMatrixRotationY, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
                                           RotationCase{"Z", GrMatrixRotationZ, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}}));

TEST(MatrixTest, AProductAppliesItsLeftFactorFirst)
{
    // The origin moves to (1, 0, 0) first, and a quarter turn about z then takes it to (0, 1, 0).
    const GrMatrix moveThenTurn = GrMatrixMultiply(GrMatrixTranslation(1, 0, 0), GrMatrixRotationZ(kPi / 2));
    ExpectNear(GrVec3TransformCoord({0, 0, 0}, moveThenTurn), {0, 1, 0});
    // Turning the origin leaves it in place, so only the move to (1, 0, 0) shows.
    const GrMatrix turnThenMove = GrMatrixMultiply(GrMatrixRotationZ(kPi / 2), GrMatrixTranslation(1, 0, 0));
    ExpectNear(GrVec3TransformCoord({0, 0, 0}, turnThenMove), {1, 0, 0});
    ExpectNear(GrMatrixMultiply(GrMatrixIdentity(), moveThenTurn), moveThenTurn);
}

TEST(MatrixTest, DoublesAreReadRowByRow)
{
    double values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = i + 0.5;
    // values[i] = i + 0.5 puts index 1 at m[0][1] and index 12 at m[3][0], so the array is read
    // row-major.
    const GrMatrix m = GrMatrixFromDoubles(values);
    EXPECT_FLOAT_EQ(m.m[0][1], 1.5f);
    EXPECT_FLOAT_EQ(m.m[3][0], 12.5f);
    // The track's x rotation by -pi/2 maps (x, y, z) to (x, -z, y).
    const double c = std::cos(-std::numbers::pi / 2), s = std::sin(-std::numbers::pi / 2);
    const double rotate[16] = {1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1};
    // With c = 0 and s = -1, the row vector (1, 2, 3) gets y' = 2c + 3s = -3 and z' = -2s + 3c =
    // 2.
    ExpectNear(GrVec3TransformCoord({1, 2, 3}, GrMatrixFromDoubles(rotate)), {1, -3, 2});
}

TEST(MatrixTest, LookAtPutsTheTargetOnThePositiveZAxis)
{
    const GrMatrix view = GrMatrixLookAtLH({0, 0, -10}, {0, 0, 0}, {0, 1, 0});
    // The eye is 10 units back on -z, so the origin ends up 10 units ahead.
    ExpectNear(GrVec3TransformCoord({0, 0, 0}, view), {0, 0, 10});
    ExpectNear(GrVec3TransformCoord({1, 2, 0}, view), {1, 2, 10}); // x right, y up
    // Looking down +x with z up (the editor's fly-through camera).
    const GrMatrix side = GrMatrixLookAtLH({5, 0, 0}, {6, 0, 0}, {0, 0, 1});
    // With the eye at x = 5 looking along +x, the point 3 ahead and 1 up lands at z = 3 and y = 1.
    ExpectNear(GrVec3TransformCoord({8, 0, 1}, side), {0, 1, 3});
    ExpectNear(GrVec3TransformCoord({5, 1, 0}, side), {1, 0, 0}); // left-handed: right = up x forward = +y
}

TEST(MatrixTest, PerspectiveMapsNearAndFarToDepthZeroAndOne)
{
    const GrMatrix projection = GrMatrixPerspectiveFovLH(kPi / 4, 1.0f, 1.0f, 10000.0f);
    // The near plane at 1 maps to depth 0 and the far plane at 10000 maps to depth 1.
    EXPECT_NEAR(GrVec3TransformCoord({0, 0, 1}, projection).z, 0.0f, kTolerance);
    EXPECT_NEAR(GrVec3TransformCoord({0, 0, 10000}, projection).z, 1.0f, kTolerance);
    // The top edge of the 45-degree field at depth d is at y = d * tan(pi/8).
    const float d = 20;
    EXPECT_NEAR(GrVec3TransformCoord({0, d * std::tan(kPi / 8), d}, projection).y, 1.0f, kTolerance);
    // m[2][3] = 1 copies view z into w, and the divide by w then shrinks distant points.
    EXPECT_NEAR(projection.m[2][3], 1.0f, kTolerance) << "w takes the view depth";
}

TEST(MatrixTest, OrthographicMapsTheScreenToTheUnitSquare)
{
    const GrMatrix projection = GrMatrixOrthoLH(800, 600, 0, 1);
    // Width 800 and height 600 put the screen edges at 400 and 300, which map to 1.
    ExpectNear(GrVec3TransformCoord({400, 300, 1}, projection), {1, 1, 1});
    ExpectNear(GrVec3TransformCoord({-400, -300, 0}, projection), {-1, -1, 0});
    // With near 0.5 and far 2, depth 0.5 maps to 0.
    ExpectNear(GrVec3TransformCoord({0, 0, 0.5f}, GrMatrixOrthoLH(10, 10, 0.5f, 2)), {0, 0, 0});
}

TEST(MatrixTest, NormaliseKeepsTheZeroVector)
{
    ExpectNear(GrVec3Normalize({3, 0, 4}), {0.6f, 0, 0.8f});
    // The zero vector comes back as zero, with no division by its zero length.
    ExpectNear(GrVec3Normalize({0, 0, 0}), {0, 0, 0});
}

} // namespace
