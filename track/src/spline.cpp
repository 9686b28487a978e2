/*
 * Evaluates a closed Catmull-Rom curve: segment i runs from point i to point i + 1, and the last
 * segment wraps back to point 0. ComputeLengths measures each segment and turns the lengths into
 * knots, cumulative fractions ending at 1. FindSegment maps u onto a segment and local t through
 * those knots, and the point, tangent, side and locate queries build on it. Code that edits
 * m_Points directly must call ComputeLengths afterwards.
 */
#include "track/spline.h"

using ns_Geometry::LineSeg3D;
using ns_Geometry::Matrix4D;
using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;
using ns_Geometry::Vector4D;

namespace {

// Returned by GetPoint and GetTangent when the curve is not defined yet.
constexpr double kUndefined = -1.0;
// Larger than any distance on a track: the start of the nearest-side search.
constexpr double kFarAway = 999999999999999.0;

// The position of p as a vector from the origin, for the weighted sums of
// the Hermite basis.
Vector3D AsVector(const Point3D& p)
{
    return {p.x, p.y, p.z};
}

// (a - b) / span, or 0 where the span is empty: a zero-length segment has
// no inside to place u in, and dividing would give NaN.
double Fraction(double a, double b, double span)
{
    return span != 0.0 ? (a - b) / span : 0.0;
}

} // namespace

void Spline::AddPoint(const Point3D& point)
{
    m_Points.Append(point);
    ComputeLengths();
}

void Spline::AddPoints(const Point3D* points, int count)
{
    if (count <= 0)
        return; // nothing changed: an unmeasured spline stays at length -1
    for (int i = 0; i < count; ++i)
        m_Points.Append(points[i]);
    ComputeLengths();
}

void Spline::SetUp(const Vector3D& up)
{
    m_Up = up.Normalized();
}

// Needs at least one point. C++ % keeps the sign of i, so with n = 5, -1 % 5 is -1 and adding n
// gives 4.
const Point3D& Spline::WrappedPoint(int i) const
{
    const int n = m_Points.Count();
    const int wrapped = i % n;
    return m_Points[wrapped < 0 ? wrapped + n : wrapped];
}

// Example: knots {0.25, 0.5, 1.0} and u = 0.375 stop at r = 1, with t = (0.375 - 0.25) / 0.25 =
// 0.5. A negative u stays in segment 0 with a negative t.
void Spline::FindSegment(double u, int& r, double& t) const
{
    const int n = m_Points.Count();
    r = 0;
    while (r < n && !(u <= m_Knots[r]))
        ++r;
    if (r == 0)
        t = Fraction(u, 0.0, m_Knots[0]);
    else
        t = Fraction(u, m_Knots[r - 1], m_Knots[r] - m_Knots[r - 1]); // knot[n] reads knot[0]
}

// Each end's tangent is half the chord between its neighbours, so adjacent segments share a
// tangent where they meet.
Spline::HermiteControls Spline::Controls(int i) const
{
    const Point3D& p0 = WrappedPoint(i);
    const Point3D& p1 = WrappedPoint(i + 1);
    return {AsVector(p0), 0.5 * (p1 - WrappedPoint(i - 1)), AsVector(p1), 0.5 * (WrappedPoint(i + 2) - p0)};
}

Point3D Spline::SegmentPoint(int i, double t) const
{
    const HermiteControls c = Controls(i);
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double h00 = 2 * t3 - 3 * t2 + 1;
    const double h10 = t3 - 2 * t2 + t;
    const double h01 = -2 * t3 + 3 * t2;
    const double h11 = t3 - t2;
    const Vector3D sum = (h00 * c.p0 + h10 * c.m0) + (h01 * c.p1 + h11 * c.m1);
    return {sum.x, sum.y, sum.z};
}

Point3D Spline::GetPoint(double u) const
{
    // With fewer than three points this returns (-1, -1, -1), which is also a real position; only
    // PointCount tells the two apart.
    if (m_Points.Count() <= 2)
        return {kUndefined, kUndefined, kUndefined};
    int r = 0;
    double t = 0;
    FindSegment(u, r, t);
    return SegmentPoint(r, t);
}

Vector3D Spline::GetTangent(double u) const
{
    if (m_Points.Count() <= 2)
        return {kUndefined, kUndefined, kUndefined};
    int r = 0;
    double t = 0;
    FindSegment(u, r, t);
    const HermiteControls c = Controls(r);
    const double t2 = t * t;
    const double d00 = 6 * t2 - 6 * t;
    const double d10 = 3 * t2 - 4 * t + 1;
    const double d01 = -6 * t2 + 6 * t;
    const double d11 = 3 * t2 - 2 * t;
    const Vector3D derivative = (d00 * c.p0 + d10 * c.m0) + (d01 * c.p1 + d11 * c.m1);
    return derivative.Normalized();
}

Vector3D Spline::GetSide(double u) const
{
    // When m_Up came through SetUp, both factors are unit length, so the result's length is the
    // sine of the angle between them; it is not renormalized.
    return Cross(GetTangent(u), m_Up);
}

Vector3D Spline::GetOtherSide(double u) const
{
    return -GetSide(u);
}

void Spline::ComputeLengths()
{
    const int n = m_Points.Count();
    m_SegmentLengths.Clear();
    m_Length = 0.0;
    for (int i = 0; i < n; ++i) {
        const Point3D& a = WrappedPoint(i);
        const Point3D& b = WrappedPoint(i + 1);
        const double length = SegmentLength(i, (b - a).Length(), a, b, 0.5, 0.25);
        m_SegmentLengths.Append(length);
        m_Length += length;
    }

    m_Knots.Clear();
    double knot = 0.0;
    for (int i = 0; i < n; ++i) {
        // A curve of length 0 has no length fractions: spacing the knots
        // evenly keeps every later division finite.
        knot = m_Length > 0.0 ? m_SegmentLengths[i] / m_Length + knot : double(i + 1) / n;
        m_Knots.Append(knot);
    }
    // Forcing the last knot to exactly 1 means rounding in the sum cannot leave u = 1 past every
    // knot.
    if (n > 0)
        m_Knots[n - 1] = 1.0;
}

// The two chords through tMid are never shorter than the whole chord. A gap above m_Tolerance
// splits the piece at tMid ± half, so the first call (0.5, 0.25) recurses at 0.25 and 0.75 with
// half 0.125, up to kMaxSegmentLengthDepth.
double Spline::SegmentLength(int i, double chord, const Point3D& a, const Point3D& b,
                             double tMid, double half, int depth) const
{
    const Point3D middle = SegmentPoint(i, tMid);
    const double d1 = (middle - a).Length();
    const double d2 = (b - middle).Length();
    if (d1 + d2 - chord > m_Tolerance && depth < kMaxSegmentLengthDepth)
        return SegmentLength(i, d1, a, middle, tMid - half, half / 2, depth + 1)
            + SegmentLength(i, d2, middle, b, tMid + half, half / 2, depth + 1);
    return d1 + d2;
}

// Searches the straight control polygon, not the curve. u is placed linearly within the nearest
// side's knot span: halfway along side 1 with knots 0.25 and 0.5 gives u = 0.375. The returned
// distance is to the polygon point, not to curvePoint.
double Spline::Locate(const Point3D& p, double& u, Point3D* curvePoint) const
{
    const int n = m_Points.Count();
    if (n == 0) {
        u = 0.0;
        if (curvePoint)
            *curvePoint = GetPoint(0.0);
        return -1.0;
    }
    double best = kFarAway;
    int side = 0;
    Point3D nearest;
    for (int i = 0; i < n; ++i) {
        Vector3D closest;
        const double distance = Distance(p, LineSeg3D(WrappedPoint(i), WrappedPoint(i + 1)), &closest);
        if (distance < best) {
            best = distance;
            nearest = Point3D(closest.x, closest.y, closest.z);
            side = i;
        }
    }
    const double start = side == 0 ? 0.0 : m_Knots[side - 1];
    const double end = m_Knots[side];
    const double along = (nearest - WrappedPoint(side)).Length();
    const double sideLength = (WrappedPoint(side + 1) - WrappedPoint(side)).Length();
    u = start + Fraction(along, 0.0, sideLength) * (end - start);
    if (curvePoint)
        *curvePoint = GetPoint(u);
    return (p - nearest).Length();
}

// Compares squared distances, which order points the same way. Returns -1 when there are no
// points, and the lowest index on ties.
int Spline::NearestControlPoint(const Point3D& p) const
{
    int nearest = -1;
    double best = 0.0;
    for (int i = 0; i < m_Points.Count(); ++i) {
        const double squared = (p - m_Points[i]).LengthSquared();
        if (nearest < 0 || squared < best) {
            best = squared;
            nearest = i;
        }
    }
    return nearest;
}

void Spline::Transform(const Matrix4D& m)
{
    for (Point3D& p : m_Points) {
        // With w = 0, the matrix's fourth column adds nothing; only its upper-left 3×3 part moves
        // the points.
        const Vector4D moved = m * Vector4D(p.x, p.y, p.z, 0.0);
        p = Point3D(moved.x, moved.y, moved.z);
    }
    ComputeLengths();
}

void Spline::Clear()
{
    m_Points.Clear();
    m_SegmentLengths.Clear();
    m_Knots.Clear();
    // -1 marks the spline as unmeasured, unlike the 0 that ComputeLengths gives an empty spline.
    m_Length = -1.0;
}
