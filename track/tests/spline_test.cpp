/*
 * Checks the closed curve through a spline's control points: how it is measured into per-segment
 * lengths and knots, how it is evaluated and searched, and what it does at its edges. Knots hold
 * each control point's cumulative fraction of the total length, ending at 1, so GetPoint(0) and
 * GetPoint(1) both land on point 0. Segment lengths come from bounded midpoint halving, which
 * UnboundedLength reproduces without the depth bound to show the bound changes nothing on ordinary
 * tracks. Fewer than three points give sentinel results, and coincident points must stay finite.
 */
#include "track/spline.h"

#include "test_tracks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using ns_Geometry::Matrix4D;
using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

namespace {

Spline MakeSpline(const std::vector<Point3D>& points)
{
    // Each point goes through AddPoint, so the spline re-measures after every one.
    Spline spline;
    for (const Point3D& p : points)
        spline.AddPoint(p);
    return spline;
}

void ExpectNear(const Point3D& expected, const Point3D& actual, double tolerance = 1e-9)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

void ExpectNear(const Vector3D& expected, const Vector3D& actual, double tolerance = 1e-9)
{
    // Vectors reuse the point comparison component by component.
    ExpectNear(Point3D(expected.x, expected.y, expected.z), Point3D(actual.x, actual.y, actual.z), tolerance);
}

bool IsFinite(const Point3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Arc length of a stretch as the measurement would give it without any
// bound on the halving: the reference the bounded version must match.
double UnboundedLength(const Spline& s, int i, double chord, const Point3D& a, const Point3D& b,
                       double tMid, double half)
{
    // Halving one stretch: the curve point at tMid is compared against the chord from a to b; if
    // the two sub-chords together are longer than the chord by more than m_Tolerance, each half is
    // measured again around tMid - half and tMid + half with half halved. Starting at tMid 0.5 and
    // half 0.25, the first split samples t = 0.25 and t = 0.75.
    const Point3D middle = s.SegmentPoint(i, tMid);
    const double d1 = (middle - a).Length();
    const double d2 = (b - middle).Length();
    if (d1 + d2 - chord > s.m_Tolerance)
        return UnboundedLength(s, i, d1, a, middle, tMid - half, half / 2)
            + UnboundedLength(s, i, d2, middle, b, tMid + half, half / 2);
    // Once the curve is flat enough, the two sub-chords stand for its length.
    return d1 + d2;
}

// Three points: the curve through them is a closed triangle-like loop.
const std::vector<Point3D> kTriangle = {{0, 0, 0}, {100, 0, 0}, {50, 80, 0}};

} // namespace

TEST(SplineTest, NewSplineIsEmptyAndUnmeasured)
{
    Spline spline;
    EXPECT_EQ(0, spline.PointCount());
    // A length of -1 marks a spline that has not been measured.
    EXPECT_EQ(-1.0, spline.GetLength());
    EXPECT_EQ(20, spline.m_Points.Capacity());
    EXPECT_EQ(Vector3D(0, 1, 0), spline.m_Up);
    // The up direction defaults to +y and the flatness tolerance is 0.0001.
    EXPECT_EQ(0.0001, spline.m_Tolerance);
}

TEST(SplineTest, ThreePointsCloseThroughEveryPointWithKnotsEndingAtOne)
{
    const Spline spline = MakeSpline(kTriangle);
    ASSERT_EQ(3, spline.m_Knots.Count());
    ASSERT_EQ(3, spline.m_SegmentLengths.Count());
    // The last knot is exactly 1 and the knots increase.
    EXPECT_EQ(1.0, spline.m_Knots[2]);
    EXPECT_LT(spline.m_Knots[0], spline.m_Knots[1]);
    EXPECT_DOUBLE_EQ(spline.m_SegmentLengths[0] + spline.m_SegmentLengths[1] + spline.m_SegmentLengths[2],
                     spline.GetLength());
    // Knot 0 is segment 0's share of the total length, so the knots are cumulative length
    // fractions.
    EXPECT_DOUBLE_EQ(spline.m_SegmentLengths[0] / spline.GetLength(), spline.m_Knots[0]);
    // The curve is longer than the control polygon it bulges out of.
    EXPECT_GT(spline.GetLength(), 100 + 2 * std::hypot(50, 80));

    // u = 0 gives point 0 exactly, u = 1 returns to it, and knot k - 1 gives point k.
    ExpectNear(kTriangle[0], spline.GetPoint(0.0), 0);
    ExpectNear(kTriangle[0], spline.GetPoint(1.0), 1e-12);
    ExpectNear(kTriangle[1], spline.GetPoint(spline.m_Knots[0]), 1e-12);
    ExpectNear(kTriangle[2], spline.GetPoint(spline.m_Knots[1]), 1e-12);
}

TEST(SplineTest, TangentFollowsTheCurveDirection)
{
    const Spline spline = MakeSpline(CirclePoints(100, 8));
    // Counter-clockwise circle: at (100, 0, 0) the curve heads along +y.
    ExpectNear(Vector3D(0, 1, 0), spline.GetTangent(0.0), 1e-9);
    // The tangent is of unit length.
    EXPECT_NEAR(1.0, spline.GetTangent(0.3).Length(), 1e-12);
    // A small step along u moves along the tangent.
    const double du = 1e-6;
    // A step of 1e-6 along u points in the tangent's direction to within 1e-5.
    const Vector3D step = (spline.GetPoint(0.4 + du) - spline.GetPoint(0.4)).Normalized();
    ExpectNear(step, spline.GetTangent(0.4), 1e-5);
}

TEST(SplineTest, FewerThanThreePointsGiveTheUndefinedPoint)
{
    for (int count = 0; count <= 2; ++count) {
        SCOPED_TRACE(count);
        const Spline spline = MakeSpline(std::vector<Point3D>(kTriangle.begin(), kTriangle.begin() + count));
        // Below three points both GetPoint and GetTangent return (-1, -1, -1).
        EXPECT_EQ(Point3D(-1, -1, -1), spline.GetPoint(0.5));
        EXPECT_EQ(Vector3D(-1, -1, -1), spline.GetTangent(0.5));
    }
}

TEST(SplineTest, SinglePointHasLengthZero)
{
    const Spline spline = MakeSpline({{5, 6, 7}});
    EXPECT_EQ(0.0, spline.GetLength());
    ASSERT_EQ(1, spline.m_Knots.Count());
    // One point makes a single knot at 1.0.
    EXPECT_EQ(1.0, spline.m_Knots[0]);
}

TEST(SplineTest, AllPointsEqualStayFiniteEverywhere)
{
    const Point3D p(3, 4, 5);
    const Spline spline = MakeSpline({p, p, p, p});
    EXPECT_EQ(0.0, spline.GetLength());
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ((i + 1) / 4.0, spline.m_Knots[i]);
    for (double u : {0.0, 0.3, 1.0, 1.02, -0.1}) {
        SCOPED_TRACE(u);
        ExpectNear(p, spline.GetPoint(u), 1e-12);
        // The tangent of a curve that does not move is the zero vector, not a division by zero.
        EXPECT_EQ(Vector3D(0, 0, 0), spline.GetTangent(u));
    }
    double u = -5;
    Point3D onCurve;
    // The query is (1, 1, 1) from every point, so its distance is √3, and the first candidate wins
    // with u = 0.
    EXPECT_DOUBLE_EQ(std::sqrt(3.0), spline.Locate(Point3D(4, 5, 6), u, &onCurve));
    EXPECT_EQ(0.0, u);
    ExpectNear(p, onCurve, 1e-12);
}

TEST(SplineTest, StraightSegmentMeasuresItsChordAtOnce)
{
    // Segment 1 runs from (10, 0) to (20, 0) between evenly spaced collinear
    // neighbours, so the curve there is the straight line.
    const Spline spline = MakeSpline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {15, 40, 0}});
    // The segment's length is exactly the chord, with no rounding from halving.
    EXPECT_EQ(10.0, spline.m_SegmentLengths[1]);
    // Called directly with the depth bound, the very first midpoint test already passes and
    // returns 10.
    EXPECT_EQ(10.0, spline.SegmentLength(1, 10.0, spline.ControlPoint(1), spline.ControlPoint(2), 0.5, 0.25,
                                         Spline::kMaxSegmentLengthDepth));
}

TEST(SplineTest, CircleLengthApproachesItsCircumference)
{
    const Spline spline = MakeSpline(CirclePoints(500, 16));
    // Sixteen points on a circle of radius 500 give a length within 1% of 2π × 500.
    EXPECT_NEAR(2 * std::numbers::pi * 500, spline.GetLength(), 0.01 * 2 * std::numbers::pi * 500);
}

TEST(SplineTest, DepthBoundLeavesOrdinaryTrackLengthsUnchanged)
{
    const Spline spline = MakeSpline(OrdinaryTrackPoints());
    ASSERT_GT(spline.GetLength(), 1000.0);
    for (int i = 0; i < spline.PointCount(); ++i) {
        const Point3D& a = spline.ControlPoint(i);
        const Point3D& b = spline.ControlPoint(i + 1);
        // EXPECT_EQ demands the bounded and unbounded measurements agree bit for bit on every
        // segment.
        EXPECT_EQ(UnboundedLength(spline, i, (b - a).Length(), a, b, 0.5, 0.25), spline.m_SegmentLengths[i])
            << "segment " << i;
    }
}

TEST(SplineTest, HugeCoordinatesStillFinishMeasuring)
{
    // At this size rounding alone exceeds the tolerance, so unbounded
    // halving would never end.
    Spline spline;
    for (const Point3D& p : CirclePoints(1e15, 3))
        spline.AddPoint(p);
    EXPECT_TRUE(std::isfinite(spline.GetLength()));
    // Three points on a circle of radius 1e15 still give a finite length above 3e15.
    EXPECT_GT(spline.GetLength(), 3e15);
}

TEST(SplineTest, LocateControlPointsGivesTheirKnots)
{
    const Spline spline = MakeSpline(OrdinaryTrackPoints());
    for (int k = 0; k < spline.PointCount(); ++k) {
        SCOPED_TRACE(k);
        double u = -1;
        Point3D onCurve;
        EXPECT_NEAR(0.0, spline.Locate(spline.ControlPoint(k), u, &onCurve), 1e-9);
        // Locating control point k gives distance 0 and its knot: 0 for point 0, knot k - 1
        // otherwise.
        EXPECT_NEAR(k == 0 ? 0.0 : spline.m_Knots[k - 1], u, 1e-12);
        // The reported curve point is GetPoint at the returned u.
        ExpectNear(spline.GetPoint(u), onCurve, 0);
    }
}

TEST(SplineTest, LocateInterpolatesAlongTheControlPolygon)
{
    const Spline spline = MakeSpline(kTriangle);
    double u = -1;
    // Above the middle of the first side (0, 0)-(100, 0): nearest point (50, 0).
    EXPECT_DOUBLE_EQ(0.0, spline.Locate(Point3D(50, 0, 0), u));
    // The middle of the first side gets half of knot 0, since u is interpolated linearly along the
    // side.
    EXPECT_DOUBLE_EQ(spline.m_Knots[0] / 2, u);
    // Moving 7 units off the side keeps the same u and returns a distance of 7.
    EXPECT_DOUBLE_EQ(7.0, spline.Locate(Point3D(50, -7, 0), u));
    EXPECT_DOUBLE_EQ(spline.m_Knots[0] / 2, u);
    // Beyond the first corner the corner itself is nearest.
    EXPECT_DOUBLE_EQ(5.0, spline.Locate(Point3D(-3, -4, 0), u));
    EXPECT_EQ(0.0, u);
}

TEST(SplineTest, LocateOnEmptySplineReportsNothingFound)
{
    Spline spline;
    double u = 0.7;
    // An empty spline returns -1 and resets u to 0.
    EXPECT_EQ(-1.0, spline.Locate(Point3D(1, 1, 1), u));
    EXPECT_EQ(0.0, u);
}

TEST(SplineTest, LookingPastTheEndExtrapolatesBeforeTheFirstPoint)
{
    const Spline spline = MakeSpline(CirclePoints(200, 10));
    // Ten units of length past u = 1.
    const double ahead = 1 + 10 / spline.GetLength();
    // Past the end the tangent still matches the start's, to within 0.05.
    ExpectNear(spline.GetTangent(0.0), spline.GetTangent(ahead), 0.05);
    // Segment 0's cubic run slightly backwards: t = (u - 1) / (knot[0] - 1).
    const Point3D before = spline.GetPoint(ahead);
    // u beyond 1 runs segment 0's cubic with t = (u - 1) / (knot[0] - 1); as knot[0] < 1, t is
    // negative.
    ExpectNear(spline.SegmentPoint(0, (ahead - 1) / (spline.m_Knots[0] - 1)), before, 0);
    // Point 0 is (200, 0, 0) heading +y, so going backwards gives negative y, within 10 units of
    // the point.
    EXPECT_LT(before.y, 0.0);
    EXPECT_LT((before - spline.ControlPoint(0)).Length(), 10.0);
    // Negative u is extrapolated too and stays finite.
    EXPECT_TRUE(IsFinite(spline.GetPoint(-0.01)));
}

TEST(SplineTest, NearestControlPointPicksTheClosestAndTheLowestOnTies)
{
    const Spline spline = MakeSpline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    const struct {
        Point3D p;
        int expected;
    } cases[] = {
        {{1, 1, 0}, 0},
        {{9, -3, 0}, 1},
        {{12, 12, 5}, 2},
        {{-1, 9, 0}, 3},
        {{5, 0, 0}, 0},  // equally far from 0 and 1
        {{5, 5, 0}, 0},  // equally far from all four
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, spline.NearestControlPoint(c.p)) << c.p.x << ", " << c.p.y;
    // An empty spline has no nearest point and returns -1.
    EXPECT_EQ(-1, Spline().NearestControlPoint(Point3D()));
}

TEST(SplineTest, TransformRotatesEveryPointAndKeepsTheLength)
{
    Spline spline = MakeSpline(OrdinaryTrackPoints());
    const Spline before = spline;
    const double c = std::cos(std::numbers::pi / 2);
    const double s = std::sin(std::numbers::pi / 2);
    // A quarter turn about x: y' = c·y - s·z = -z and z' = s·y + c·z = y, so each point (x, y, z)
    // becomes (x, -z, y).
    spline.Transform(Matrix4D(1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1));
    for (int i = 0; i < spline.PointCount(); ++i) {
        const Point3D& p = before.ControlPoint(i);
        ExpectNear(Point3D(p.x, -p.z, p.y), spline.ControlPoint(i), 1e-9);
    }
    // A rotation keeps the length; c is only nearly 0, hence the tolerance.
    EXPECT_NEAR(before.GetLength(), spline.GetLength(), 1e-6);
}

TEST(SplineTest, TransformIgnoresTranslation)
{
    Spline spline = MakeSpline(kTriangle);
    // The last column holds (100, 200, 300), yet every point stays exactly where it was.
    spline.Transform(Matrix4D(1, 0, 0, 100, 0, 1, 0, 200, 0, 0, 1, 300, 0, 0, 0, 1));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kTriangle[i], spline.ControlPoint(i));
}

TEST(SplineTest, SideIsTangentCrossUp)
{
    Spline spline = MakeSpline(CirclePoints(100, 8));
    // SetUp normalizes the vector: (0, 0, 7) becomes (0, 0, 1).
    spline.SetUp(Vector3D(0, 0, 7));
    EXPECT_EQ(Vector3D(0, 0, 1), spline.m_Up);
    // Heading +y with z up: the side points along +x, at full length on the flat.
    ExpectNear(Vector3D(1, 0, 0), spline.GetSide(0.0), 1e-9);
    ExpectNear(Vector3D(-1, 0, 0), spline.GetOtherSide(0.0), 1e-9);
    // A vector of length 1e-17 is stored as zero.
    spline.SetUp(Vector3D(1e-17, 0, 0));
    EXPECT_EQ(Vector3D(0, 0, 0), spline.m_Up);
}

TEST(SplineTest, CopiesAreDeep)
{
    Spline original = MakeSpline(kTriangle);
    const Spline copy = original;
    original.ControlPoint(1) = Point3D(500, 500, 0);
    // Editing a control point directly does not re-measure; ComputeLengths is needed before the
    // lengths can differ.
    original.ComputeLengths();
    EXPECT_EQ(kTriangle[1], copy.ControlPoint(1));
    EXPECT_NE(original.GetLength(), copy.GetLength());
}

TEST(SplineTest, ClearForgetsEverything)
{
    Spline spline = MakeSpline(OrdinaryTrackPoints());
    spline.Clear();
    EXPECT_EQ(0, spline.PointCount());
    // Clear keeps the capacity of 20 but empties the points, knots and segment lengths and marks
    // the spline unmeasured.
    EXPECT_EQ(20, spline.m_Points.Capacity());
    EXPECT_EQ(0, spline.m_Knots.Count());
    EXPECT_EQ(0, spline.m_SegmentLengths.Count());
    EXPECT_EQ(-1.0, spline.GetLength());
}

TEST(SplineTest, AddPointsMeasuresLikeOneAddPointEach)
{
    const std::vector<Point3D> points = OrdinaryTrackPoints();
    Spline batch;
    batch.AddPoints(points.data(), static_cast<int>(points.size()));
    const Spline single = MakeSpline(points);
    // Adding all points at once gives lengths and knots identical bit for bit to adding them one
    // at a time.
    EXPECT_EQ(single.GetLength(), batch.GetLength());
    for (int i = 0; i < single.PointCount(); ++i)
        EXPECT_EQ(single.m_Knots[i], batch.m_Knots[i]);
    Spline none;
    // A count of 0 adds nothing and leaves the spline unmeasured.
    none.AddPoints(points.data(), 0);
    EXPECT_EQ(-1.0, none.GetLength());
}
