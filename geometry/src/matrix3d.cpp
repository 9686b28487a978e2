/*
 * Matrix3D holds nine row-major doubles in m and hands its arithmetic to the shared square_matrix
 * loops with N = 3. Each free operator copies one operand and applies the matching compound
 * operator, so each operation is written once.
 */
#include "geometry/matrix3d.h"

#include "square_matrix.h"

namespace ns_Geometry {

Matrix3D::Matrix3D(double m00, double m01, double m02,
                   double m10, double m11, double m12,
                   double m20, double m21, double m22)
    : m{m00, m01, m02, m10, m11, m12, m20, m21, m22}
{
}

// Each vector becomes a row of the matrix, not a column.
Matrix3D::Matrix3D(const Vector3D& row0, const Vector3D& row1, const Vector3D& row2)
    : m{row0.x, row0.y, row0.z, row1.x, row1.y, row1.z, row2.x, row2.y, row2.z}
{
}

Matrix3D& Matrix3D::operator+=(const Matrix3D& n)
{
    square_matrix::AddInPlace<3>(m, n.m, 1.0);
    return *this;
}

Matrix3D& Matrix3D::operator-=(const Matrix3D& n)
{
    // Subtraction reuses the add loop with sign -1.
    square_matrix::AddInPlace<3>(m, n.m, -1.0);
    return *this;
}

Matrix3D& Matrix3D::operator*=(double s)
{
    square_matrix::ScaleInPlace<3>(m, s);
    return *this;
}

Matrix3D& Matrix3D::operator/=(double s)
{
    square_matrix::DivideInPlace<3>(m, s);
    return *this;
}

Matrix3D& Matrix3D::operator*=(const Matrix3D& n)
{
    *this = *this * n;
    return *this;
}

Matrix3D Matrix3D::Transposed() const
{
    Matrix3D result;
    // The transpose is written into a fresh matrix, because the loop cannot run in place.
    square_matrix::Transpose<3>(m, result.m);
    return result;
}

Matrix3D operator+(const Matrix3D& a, const Matrix3D& b) { return Matrix3D(a) += b; }
Matrix3D operator-(const Matrix3D& a, const Matrix3D& b) { return Matrix3D(a) -= b; }
Matrix3D operator*(const Matrix3D& a, double s) { return Matrix3D(a) *= s; }
Matrix3D operator*(double s, const Matrix3D& a) { return Matrix3D(a) *= s; }
// This divides by multiplying with 1 / s, while /= divides each element directly, so results can
// differ in the last bit.
Matrix3D operator/(const Matrix3D& a, double s) { return Matrix3D(a) *= 1.0 / s; }

Matrix3D operator*(const Matrix3D& a, const Matrix3D& b)
{
    Matrix3D result;
    square_matrix::Multiply<3>(a.m, b.m, result.m);
    return result;
}

Vector3D operator*(const Matrix3D& a, const Vector3D& v)
{
    const double in[3] = {v.x, v.y, v.z};
    double out[3];
    square_matrix::Apply<3>(a.m, in, out);
    return {out[0], out[1], out[2]};
}

Point3D operator*(const Matrix3D& a, const Point3D& p)
{
    // A point is transformed exactly like a vector, because a 3x3 matrix has no translation part.
    const Vector3D v = a * Vector3D(p.x, p.y, p.z);
    return {v.x, v.y, v.z};
}

} // namespace ns_Geometry
