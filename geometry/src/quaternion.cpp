/*
 * Quaternions with scalar part w and vector part (x, y, z), used for rotations. Covers conversion
 * to and from rotation matrices, the Hamilton product, rotating a vector as q v q*, and spherical
 * interpolation between two orientations.
 */
#include "geometry/quaternion.h"

#include <algorithm>
#include <cmath>

namespace ns_Geometry {

Quaternion& Quaternion::operator/=(double s)
{
    *this = *this / s;
    return *this;
}

Quaternion Quaternion::Conjugate() const { return Quaternion(w, Vector3D(-x, -y, -z)); }

double Quaternion::Magnitude() const { return std::sqrt(w * w + x * x + y * y + z * z); }

Quaternion Quaternion::Inverse() const
{
    Quaternion copy = *this;
    const double magnitude = Magnitude();
    // For a unit quaternion the magnitude is 1, so the result is just the conjugate. A zero
    // quaternion is conjugated without division.
    if (magnitude != 0.0)
        copy /= magnitude;
    return copy.Conjugate();
}

Matrix3D Quaternion::ToMatrix3D() const
{
    // The rotation matrix of a unit quaternion. For example, w = 1 with x = y = z = 0 gives the
    // identity.
    return Matrix3D(1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y),
                    2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x),
                    2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y));
}

Matrix4D Quaternion::ToMatrix4D() const
{
    const Matrix3D r = ToMatrix3D();
    // The rotation fills the upper-left 3x3 block, with no translation and 1 in the last corner.
    return Matrix4D(r(0, 0), r(0, 1), r(0, 2), 0,
                    r(1, 0), r(1, 1), r(1, 2), 0,
                    r(2, 0), r(2, 1), r(2, 2), 0,
                    0, 0, 0, 1);
}

Quaternion Quaternion::FromMatrix3D(const Matrix3D& m)
{
    // For a rotation matrix, 1 plus the diagonal sum equals 4w^2, so r = 2|w| and w = r/2. For
    // example, the identity gives trace 4, r 2, w 1 and a zero vector part.
    const double trace = 1 + m(0, 0) + m(1, 1) + m(2, 2);
    if (trace > 0) {
        const double r = std::sqrt(trace);
        const double f = 0.5 / r;
        return Quaternion(r / 2, Vector3D((m(2, 1) - m(1, 2)) * f, (m(0, 2) - m(2, 0)) * f,
                                          (m(1, 0) - m(0, 1)) * f));
    }
    // Work from the largest diagonal element to keep r away from zero.
    int i = 0;
    if (m(1, 1) > m(0, 0))
        i = 1;
    if (m(2, 2) > m(i, i))
        i = 2;
    // j and k follow i cyclically. For example, i = 2 gives j = 0 and k = 1.
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;
    // Here r is twice the axis component at i, and f is 1 / (4 * that component). The other two
    // components and w are then recovered from sums and differences of off-diagonal pairs.
    const double r = std::sqrt(m(i, i) - m(j, j) - m(k, k) + 1);
    const double f = 0.5 / r;
    Vector3D axis;
    axis[i] = r / 2;
    axis[j] = (m(i, j) + m(j, i)) * f;
    axis[k] = (m(i, k) + m(k, i)) * f;
    return Quaternion((m(k, j) - m(j, k)) * f, axis);
}

Quaternion operator+(const Quaternion& q, const Quaternion& r)
{
    return Quaternion(q.w + r.w, Vector3D(q.x + r.x, q.y + r.y, q.z + r.z));
}

Quaternion operator*(const Quaternion& q, double s)
{
    return Quaternion(q.w * s, Vector3D(q.x * s, q.y * s, q.z * s));
}

Quaternion operator/(const Quaternion& q, double s) { return q * (1.0 / s); }

Quaternion operator*(const Quaternion& q, const Quaternion& r)
{
    const Vector3D v1 = q.VectorPart();
    const Vector3D v2 = r.VectorPart();
    // Scalar part w1 w2 - v1·v2, vector part w1 v2 + w2 v1 + v1 x v2. The cross product makes the
    // order of q and r matter.
    return Quaternion(q.w * r.w - Dot(v1, v2), q.w * v2 + r.w * v1 + Cross(v1, v2));
}

double Dot(const Quaternion& q, const Quaternion& r) { return q.w * r.w + q.x * r.x + q.y * r.y + q.z * r.z; }

Vector3D Rotate(const Quaternion& q, const Vector3D& v)
{
    // v is embedded as a pure quaternion and sandwiched between q and its conjugate. For a
    // non-unit q, the result is also scaled by |q|^2.
    return (q * Quaternion(0.0, v) * q.Conjugate()).VectorPart();
}

void Slerp(const Quaternion& from, const Quaternion& to, double t, Quaternion& out)
{
    // Two copies of one rotation can have a dot product a rounding step above
    // 1, where acos gives NaN; such inputs are the same rotation (theta 0).
    const double theta = std::acos(std::clamp(Dot(from, to), -1.0, 1.0));
    // With theta 0, sin(theta) is 0 and the formula below would divide by zero, so from is
    // returned for every t.
    if (theta == 0.0) {
        out = from;
        return;
    }
    // The weights sin((1-t)theta)/sin(theta) and sin(t theta)/sin(theta) give from at t = 0 and to
    // at t = 1.
    out = (from * std::sin((1 - t) * theta) + to * std::sin(t * theta)) / std::sin(theta);
}

} // namespace ns_Geometry
