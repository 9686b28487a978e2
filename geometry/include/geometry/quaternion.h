#pragma once
// Quaternion: (w, x, y, z), scalar part first. A quaternion q rotates a
// vector v as q (0, v) conjugate(q); only unit quaternions are pure rotations.
#include "geometry/matrix3d.h"
#include "geometry/matrix4d.h"
#include "geometry/vector3d.h"

namespace ns_Geometry {

class Quaternion {
public:
    double w = 1.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    // The identity (1, 0, 0, 0).
    Quaternion() = default;
    // (w, v.x, v.y, v.z).
    Quaternion(double w, const Vector3D& v) : w(w), x(v.x), y(v.y), z(v.z) {}

    void SetIdentity() { *this = Quaternion(); }
    // Multiplies every component by 1 / s.
    Quaternion& operator/=(double s);

    // (w, -x, -y, -z).
    Quaternion Conjugate() const;
    // sqrt(w^2 + x^2 + y^2 + z^2).
    double Magnitude() const;
    // The conjugate of this quaternion scaled to magnitude 1 (left as is when
    // the magnitude is exactly 0): the true inverse for a unit quaternion.
    Quaternion Inverse() const;
    // (x, y, z).
    Vector3D VectorPart() const { return {x, y, z}; }
    // The rotation matrix of this quaternion (exact for unit quaternions).
    Matrix3D ToMatrix3D() const;
    // ToMatrix3D in the upper-left block, 1 at (3, 3), zeros elsewhere.
    Matrix4D ToMatrix4D() const;
    // The quaternion of a rotation matrix; not normalised.
    static Quaternion FromMatrix3D(const Matrix3D& m);
};

// Component-wise sum.
Quaternion operator+(const Quaternion& q, const Quaternion& r);
Quaternion operator*(const Quaternion& q, double s);
// Multiplies every component by 1 / s.
Quaternion operator/(const Quaternion& q, double s);
// The Hamilton product q (x) r.
Quaternion operator*(const Quaternion& q, const Quaternion& r);

double Dot(const Quaternion& q, const Quaternion& r);
// The vector part of q (0, v) conjugate(q). q is not normalised: a
// quaternion of magnitude m also scales v by m^2.
Vector3D Rotate(const Quaternion& q, const Vector3D& v);
// Spherical interpolation from `from` (t = 0) to `to` (t = 1) into `out`.
// Follows the arc given by the unclamped dot product of the inputs, without
// flipping one of them to take the shorter way.
void Slerp(const Quaternion& from, const Quaternion& to, double t, Quaternion& out);

} // namespace ns_Geometry
