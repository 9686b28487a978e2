#pragma once
// Matrix4D: a 4x4 matrix of doubles, row-major (element (r, c) at 4r + c).
// It multiplies column vectors from the left: (M v)_i = sum_j m(i, j) v_j.
#include "geometry/vector4d.h"

namespace ns_Geometry {

class Matrix4D {
public:
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // The identity.
    Matrix4D() = default;
    // Row-major: m00, m01, m02, m03, m10, ... m33.
    Matrix4D(double m00, double m01, double m02, double m03,
             double m10, double m11, double m12, double m13,
             double m20, double m21, double m22, double m23,
             double m30, double m31, double m32, double m33);
    // Row r holds the components of the r-th vector.
    Matrix4D(const Vector4D& row0, const Vector4D& row1, const Vector4D& row2, const Vector4D& row3);

    void SetIdentity() { *this = Matrix4D(); }
    // Element `index` (0..15, row-major); no range check.
    double& operator[](int index) { return m[index]; }
    double operator[](int index) const { return m[index]; }
    // Element (row, column); no range check.
    double& operator()(int row, int column) { return m[4 * row + column]; }
    double operator()(int row, int column) const { return m[4 * row + column]; }

    Matrix4D& operator+=(const Matrix4D& n);
    Matrix4D& operator-=(const Matrix4D& n);
    Matrix4D& operator*=(double s);
    // Divides every element by s (unlike /, which multiplies by 1 / s).
    Matrix4D& operator/=(double s);
    // This becomes this * n; the whole product is formed before overwriting.
    Matrix4D& operator*=(const Matrix4D& n);

    Matrix4D Transposed() const;
    void Transpose() { *this = Transposed(); }
};

Matrix4D operator+(const Matrix4D& a, const Matrix4D& b);
Matrix4D operator-(const Matrix4D& a, const Matrix4D& b);
Matrix4D operator*(const Matrix4D& a, double s);
Matrix4D operator*(double s, const Matrix4D& a);
// Multiplies every element by 1 / s.
Matrix4D operator/(const Matrix4D& a, double s);
// The row-by-column product a * b.
Matrix4D operator*(const Matrix4D& a, const Matrix4D& b);
// The column vector a * v.
Vector4D operator*(const Matrix4D& a, const Vector4D& v);

} // namespace ns_Geometry
