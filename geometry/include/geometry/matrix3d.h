#pragma once
// Matrix3D: a 3x3 matrix of doubles, row-major (element (r, c) at 3r + c).
// It multiplies column vectors from the left: (M v)_i = sum_j m(i, j) v_j.
#include "geometry/point3d.h"
#include "geometry/vector3d.h"

namespace ns_Geometry {

class Matrix3D {
public:
    double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    // The identity.
    Matrix3D() = default;
    // Row-major: m00, m01, m02, m10, ... m22.
    Matrix3D(double m00, double m01, double m02,
             double m10, double m11, double m12,
             double m20, double m21, double m22);
    // Row r holds the components of the r-th vector.
    Matrix3D(const Vector3D& row0, const Vector3D& row1, const Vector3D& row2);

    void SetIdentity() { *this = Matrix3D(); }
    // Element `index` (0..8, row-major); no range check.
    double& operator[](int index) { return m[index]; }
    double operator[](int index) const { return m[index]; }
    // Element (row, column); no range check.
    double& operator()(int row, int column) { return m[3 * row + column]; }
    double operator()(int row, int column) const { return m[3 * row + column]; }

    Matrix3D& operator+=(const Matrix3D& n);
    Matrix3D& operator-=(const Matrix3D& n);
    Matrix3D& operator*=(double s);
    // Divides every element by s (unlike /, which multiplies by 1 / s).
    Matrix3D& operator/=(double s);
    // This becomes this * n; the whole product is formed before overwriting.
    Matrix3D& operator*=(const Matrix3D& n);

    Matrix3D Transposed() const;
    void Transpose() { *this = Transposed(); }
};

Matrix3D operator+(const Matrix3D& a, const Matrix3D& b);
Matrix3D operator-(const Matrix3D& a, const Matrix3D& b);
Matrix3D operator*(const Matrix3D& a, double s);
Matrix3D operator*(double s, const Matrix3D& a);
// Multiplies every element by 1 / s.
Matrix3D operator/(const Matrix3D& a, double s);
// The row-by-column product a * b.
Matrix3D operator*(const Matrix3D& a, const Matrix3D& b);
// The column vector a * v.
Vector3D operator*(const Matrix3D& a, const Vector3D& v);
Point3D operator*(const Matrix3D& a, const Point3D& p);

} // namespace ns_Geometry
