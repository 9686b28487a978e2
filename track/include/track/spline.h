#pragma once
// Spline: the closed centre line of a race track, a uniform Catmull-Rom curve
// in Hermite form through its control points, evaluated by the fraction u of
// its arc length (0 at the first control point, 1 back at it again).
// Segment i runs from control point i to i + 1; the last one closes the loop.
// Copies are deep: every track-bound body keeps a spline of its own.
#include "core/dyn_array.h"
#include "geometry/geometry.h"

class Spline {
public:
    using Point3D = ns_Geometry::Point3D;
    using Vector3D = ns_Geometry::Vector3D;

    // Absolute tolerance, in length units, of the arc-length measurement.
    static constexpr double kDefaultTolerance = 0.0001;
    // How often SegmentLength may halve a stretch. Ordinary tracks meet the
    // tolerance long before this; it only stops runaway recursion on
    // coordinates so large that rounding never lets the tolerance be met.
    static constexpr int kMaxSegmentLengthDepth = 20;

    DynArray<Point3D> m_Points{20, 20};
    DynArray<double> m_SegmentLengths;
    // knot[i] = (length of segments 0..i) / L; the last knot is exactly 1.0.
    DynArray<double> m_Knots;
    // Unit up vector that GetSide crosses the tangent with.
    Vector3D m_Up{0.0, 1.0, 0.0};
    // Total arc length L; -1 while the spline has never been measured.
    double m_Length = -1.0;
    double m_Tolerance = kDefaultTolerance;

    // Appends a control point and re-measures the whole curve.
    void AddPoint(const Point3D& point);
    // Appends `count` points and measures once: the same result as count
    // AddPoint calls, without re-measuring after each one.
    void AddPoints(const Point3D* points, int count);
    int PointCount() const { return m_Points.Count(); }
    // Control point i with one wrap either way (-1 is the last point). A
    // caller that moves it calls ComputeLengths afterwards. The reference is
    // valid until the next AddPoint or Clear.
    Point3D& ControlPoint(int i) { return m_Points[i]; }
    const Point3D& ControlPoint(int i) const { return m_Points[i]; }
    // Total arc length in length units; -1 when empty since construction or Clear.
    double GetLength() const { return m_Length; }
    // Stores `up` normalised (the zero vector when shorter than 2^-52).
    void SetUp(const Vector3D& up);

    // Curve point at length fraction u. With fewer than three control points
    // the result is (-1, -1, -1). u outside [0, 1] extrapolates the first
    // segment's cubic a little way; the spline never wraps u itself.
    Point3D GetPoint(double u) const;
    // Unit tangent at u (the zero vector where the derivative vanishes);
    // (-1, -1, -1), not normalised, with fewer than three control points.
    Vector3D GetTangent(double u) const;
    // GetTangent(u) x m_Up, not normalised: its length is the sine of the
    // angle between the tangent and the up vector.
    Vector3D GetSide(double u) const;
    // -GetSide(u).
    Vector3D GetOtherSide(double u) const;

    // Re-measures every segment, the total length and the knots. A curve of
    // length 0 (all control points equal) gets evenly spaced knots so that
    // evaluation stays finite.
    void ComputeLengths();
    // Hermite evaluation of segment i at local parameter t (t in [0, 1]
    // covers the segment). Indices wrap modulo the point count.
    Point3D SegmentPoint(int i, double t) const;
    // Arc length of the stretch of segment i from a to b around local
    // parameter tMid (half = half the stretch's parameter width), refined by
    // halving until the chord sum is within m_Tolerance or `depth` reaches
    // kMaxSegmentLengthDepth. The whole segment is (i, |b - a|, P[i],
    // P[i + 1], 0.5, 0.25).
    double SegmentLength(int i, double chord, const Point3D& a, const Point3D& b,
                         double tMid, double half, int depth = 0) const;

    // Finds the point of the control polygon nearest to p and returns its
    // distance; u receives the length fraction interpolated along that side
    // (the knot values at control points), curvePoint (if not null)
    // GetPoint(u). With no control points: u = 0 and the result is -1.
    double Locate(const Point3D& p, double& u, Point3D* curvePoint = nullptr) const;
    // Index of the control point nearest to p (lowest index on ties); -1 when empty.
    int NearestControlPoint(const Point3D& p) const;
    // Every control point p becomes the first three components of
    // m * (p.x, p.y, p.z, 0) (no translation); then re-measures.
    void Transform(const ns_Geometry::Matrix4D& m);
    // Removes every point (capacity back to 20) and forgets the measurement.
    void Clear();

private:
    // Segment i's end points and end tangents in Hermite form.
    struct HermiteControls {
        Vector3D p0, m0, p1, m1;
    };
    HermiteControls Controls(int i) const;
    // The segment r and local parameter t that length fraction u falls in.
    void FindSegment(double u, int& r, double& t) const;
    // Point index i modulo the point count (n >= 1).
    const Point3D& WrappedPoint(int i) const;
};
