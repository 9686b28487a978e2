/*
 * Unit tests that fix the quaternion type's behaviour: scalar-first construction and identity,
 * component-wise arithmetic, the Hamilton product, inversion, rotation of vectors, conversion to
 * and from 3x3 and 4x4 matrices, and spherical interpolation. Small local helpers build a
 * quaternion from four numbers or from an angle and a unit axis, and compare results one component
 * at a time within a fixed tolerance. Several tests record edge behaviour the library keeps: a
 * zero quaternion inverts to zero, an unnormalised quaternion scales what it rotates, and Slerp
 * stays finite when the dot product of two equal inputs rounds above one.
 */
#include "geometry/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace ns_Geometry;

namespace {

// Absolute tolerance per component, loose enough for a few roundings in the trigonometric values
// but far tighter than any sign or ordering mistake would produce.
constexpr double kTolerance = 1e-12;

// Scalar first: Q(1, 2, 3, 4) has w = 1 and vector part (2, 3, 4), in the same order as the
// Quaternion(w, Vector3D) constructor.
Quaternion Q(double w, double x, double y, double z) { return Quaternion(w, Vector3D(x, y, z)); }

// A turn of `angle` radians about the unit `axis`.
Quaternion Turn(double angle, const Vector3D& axis) { return Quaternion(std::cos(angle / 2), std::sin(angle / 2) * axis); }

// Each component is checked on its own, so a failure names the one that differs; q and -q describe
// the same rotation but fail this check.
void ExpectNear(const Quaternion& actual, const Quaternion& expected)
{
    EXPECT_NEAR(actual.w, expected.w, kTolerance);
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Vector counterpart of the check above, used for rotated vectors and matrix products.
void ExpectNear(const Vector3D& actual, const Vector3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Angle of a quarter turn; Turn halves it again, so a quarter turn about z has w = cos(pi/4).
const double kHalfPi = std::numbers::pi / 2;

} // namespace

// A default quaternion is the identity, w = 1 with a zero vector part, and SetIdentity returns any
// quaternion to that state.
TEST(Quaternion, ConstructsToIdentityScalarFirst)
{
    const Quaternion identity;
    EXPECT_EQ(identity.w, 1);
    EXPECT_EQ(identity.x, 0);
    const Quaternion q = Q(1, 2, 3, 4);
    EXPECT_EQ(q.VectorPart(), Vector3D(2, 3, 4));
    Quaternion reset = q;
    reset.SetIdentity();
    ExpectNear(reset, Quaternion());
}

// Dot sums the products of matching components, 1 + 2 + 3 + 4 = 10 here, and the magnitude of (1,
// 1, 1, 1) is sqrt(4) = 2, exact enough to compare with EXPECT_EQ.
TEST(Quaternion, ComponentOperations)
{
    const Quaternion q = Q(1, 2, 3, 4);
    ExpectNear(q + Q(1, 1, 1, 1), Q(2, 3, 4, 5));
    ExpectNear(q * 2.0, Q(2, 4, 6, 8));
    ExpectNear(q / 2.0, Q(0.5, 1, 1.5, 2));
    Quaternion divided = q;
    divided /= 4.0;
    ExpectNear(divided, Q(0.25, 0.5, 0.75, 1));
    ExpectNear(q.Conjugate(), Q(1, -2, -3, -4));
    EXPECT_EQ(Dot(q, Q(1, 1, 1, 1)), 10);
    EXPECT_EQ(Q(1, 1, 1, 1).Magnitude(), 2);
}

// Order matters in the product: i j = k but j i = -k. For the full product the scalar is 1*5 -
// (2*6 + 3*7 + 4*8) = 5 - 65 = -60.
TEST(Quaternion, HamiltonProductFollowsIJK)
{
    ExpectNear(Q(0, 1, 0, 0) * Q(0, 0, 1, 0), Q(0, 0, 0, 1));   // i j = k
    ExpectNear(Q(0, 0, 1, 0) * Q(0, 1, 0, 0), Q(0, 0, 0, -1));  // j i = -k
    ExpectNear(Q(0, 1, 0, 0) * Q(0, 1, 0, 0), Q(-1, 0, 0, 0));  // i i = -1
    // Vector part is 1*(6,7,8) + 5*(2,3,4) + (2,3,4)x(6,7,8) = (6,7,8) + (10,15,20) + (-4,8,-4) =
    // (12,30,24).
    ExpectNear(Q(1, 2, 3, 4) * Q(5, 6, 7, 8), Q(-60, 12, 30, 24));
}

// Inverse normalises and then conjugates, with no division by the squared magnitude: (2,0,0,0)
// gives (1,0,0,0), not (0.5,0,0,0), and (0,0,3,4) of magnitude 5 gives (0,0,-0.6,-0.8). Only for a
// unit quaternion does q times its inverse give the identity, so the last check uses a Turn.
TEST(Quaternion, InverseIsConjugateOfNormalisedCopy)
{
    ExpectNear(Q(2, 0, 0, 0).Inverse(), Q(1, 0, 0, 0));
    ExpectNear(Q(0, 0, 3, 4).Inverse(), Q(0, 0, -0.6, -0.8));
    // A zero quaternion has no direction to normalise; its inverse must come back exactly zero in
    // every component.
    const Quaternion zero = Q(0, 0, 0, 0).Inverse();
    EXPECT_EQ(zero.w, 0);
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
    EXPECT_EQ(zero.z, 0);
    const Quaternion q = Turn(0.7, Vector3D(0, 0.6, 0.8));
    ExpectNear(q * q.Inverse(), Quaternion());
}

// Rotate does not normalise its quaternion: the result is scaled by the squared magnitude, so the
// scalar quaternion 2 keeps the direction and multiplies (1,2,3) by 4.
TEST(Quaternion, RotateTurnsVectorsAndScalesByMagnitudeSquared)
{
    // Built by hand, not with Turn, so the scalar-first layout is checked on its own: cos and sin
    // of pi/4 make a quarter turn about z, taking x to y.
    const Quaternion quarterZ = Q(std::cos(std::numbers::pi / 4), 0, 0, std::sin(std::numbers::pi / 4));
    ExpectNear(Rotate(quarterZ, Vector3D(1, 0, 0)), Vector3D(0, 1, 0));
    ExpectNear(Rotate(Turn(kHalfPi, Vector3D(1, 0, 0)), Vector3D(0, 1, 0)), Vector3D(0, 0, 1));
    ExpectNear(Rotate(Quaternion(), Vector3D(1, 2, 3)), Vector3D(1, 2, 3));
    // Not normalised: magnitude 2 scales by 4.
    ExpectNear(Rotate(Q(2, 0, 0, 0), Vector3D(1, 2, 3)), Vector3D(4, 8, 12));
}

// ToMatrix3D must turn vectors exactly as Rotate does, and ToMatrix4D must hold the same 3x3 block
// with zeros in the last row and column and 1 in the corner.
TEST(Quaternion, MatrixAgreesWithRotate)
{
    ExpectNear(Quaternion().ToMatrix3D() * Vector3D(1, 2, 3), Vector3D(1, 2, 3));
    const Quaternion quarterZ = Turn(kHalfPi, Vector3D(0, 0, 1));
    ExpectNear(quarterZ.ToMatrix3D() * Vector3D(1, 0, 0), Vector3D(0, 1, 0));

    // (2, -3, 6) has length sqrt(4 + 9 + 36) = 7, so dividing by 7 gives the unit axis Turn needs.
    const Quaternion q = Turn(1.1, Vector3D(2, -3, 6) / 7.0);
    const Vector3D v(0.3, -1.2, 2.5);
    ExpectNear(q.ToMatrix3D() * v, Rotate(q, v));

    const Matrix4D m = q.ToMatrix4D();
    const Matrix3D r = q.ToMatrix3D();
    // Exact equality: the 4x4 matrix must hold the very same numbers as the 3x3 one, not merely
    // close ones.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(m(row, column), r(row, column));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m(3, i), 0);
        EXPECT_EQ(m(i, 3), 0);
    }
    EXPECT_EQ(m(3, 3), 1);
}

// Round trip from quaternion to matrix and back. q and -q give the same matrix, so FromMatrix3D
// returns one of them; the negated case expects the one with w > 0. The near half turn has w =
// cos(1.55), about 0.02, close to zero.
TEST(Quaternion, FromMatrixRecoversTheRotation)
{
    struct Case {
        const char* name;
        Quaternion q;
        Quaternion expected;  // the same rotation, as FromMatrix3D gives it
    };
    const Quaternion general = Turn(2.5, Vector3D(2, -3, 6) / 7.0);
    const Case cases[] = {
        {"identity", Quaternion(), Quaternion()},
        {"quarter turn about z", Turn(kHalfPi, Vector3D(0, 0, 1)), Turn(kHalfPi, Vector3D(0, 0, 1))},
        {"general turn, w > 0", general, general},
        {"negated turn, w < 0", general * -1.0, general},
        {"nearly half turn about y", Turn(3.1, Vector3D(0, 1, 0)), Turn(3.1, Vector3D(0, 1, 0))},
    };
    // SCOPED_TRACE adds the case name to any failure inside the loop body.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Quaternion::FromMatrix3D(c.q.ToMatrix3D()), c.expected);
    }
}

// Half turns have w = 0, and each diagonal matrix here keeps one axis and flips the other two:
// diag(1, -1, -1) is a half turn about x, giving (0, 1, 0, 0). The results are compared exactly.
TEST(Quaternion, FromMatrixOfHalfTurnsPicksTheLargestDiagonal)
{
    struct Case {
        Matrix3D m;
        Quaternion expected;
    };
    const Case cases[] = {
        {Matrix3D(1, 0, 0, 0, -1, 0, 0, 0, -1), Q(0, 1, 0, 0)},
        {Matrix3D(-1, 0, 0, 0, 1, 0, 0, 0, -1), Q(0, 0, 1, 0)},
        {Matrix3D(-1, 0, 0, 0, -1, 0, 0, 0, 1), Q(0, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromMatrix3D(c.m);
        EXPECT_EQ(q.w, c.expected.w);
        EXPECT_EQ(q.x, c.expected.x);
        EXPECT_EQ(q.y, c.expected.y);
        EXPECT_EQ(q.z, c.expected.z);
    }
}

// Slerp writes into its out parameter. Halfway from the identity to a quarter turn about z is an
// eighth turn, and t = 0 and t = 1 give the endpoints. With equal inputs each t, even 2 outside
// [0, 1], must give w = 1 and z = 0 exactly.
TEST(Quaternion, SlerpInterpolatesAlongTheArc)
{
    const Quaternion quarterZ = Turn(kHalfPi, Vector3D(0, 0, 1));
    Quaternion out;
    Slerp(Quaternion(), quarterZ, 0.5, out);
    ExpectNear(out, Turn(kHalfPi / 2, Vector3D(0, 0, 1)));
    Slerp(Quaternion(), quarterZ, 0.0, out);
    ExpectNear(out, Quaternion());
    Slerp(Quaternion(), quarterZ, 1.0, out);
    ExpectNear(out, quarterZ);
    for (double t : {0.0, 0.3, 1.0, 2.0}) {
        Slerp(Quaternion(), Quaternion(), t, out);
        EXPECT_EQ(out.w, 1);
        EXPECT_EQ(out.z, 0);
    }
}

TEST(Quaternion, SlerpBetweenCopiesWhoseDotRoundsAboveOneStaysFinite)
{
    // cos^2 + sin^2 of this angle rounds to just above 1, where an unclamped
    // arc cosine gives NaN.
    const Quaternion q = Q(std::cos(0.017), 0, 0, std::sin(0.017));
    // ASSERT ends the test if rounding here lands at or below 1, since the case would then show
    // nothing.
    ASSERT_GT(Dot(q, q), 1.0);
    for (double t : {0.0, 0.5, 1.0}) {
        Quaternion out;
        Slerp(q, q, t, out);
        ExpectNear(out, q);
    }
}
