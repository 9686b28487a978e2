/*
 * Matrix4D mirrors Matrix3D at N = 4. Its sixteen row-major doubles are processed by the shared
 * square_matrix loops. The free operators copy an operand and reuse the compound operators, and
 * products go through a separate result array because the loops require output that does not alias
 * the input.
 */
#include "geometry/matrix4d.h"

#include "square_matrix.h"

namespace ns_Geometry {

Matrix4D::Matrix4D(double m00, double m01, double m02, double m03,
                   double m10, double m11, double m12, double m13,
                   double m20, double m21, double m22, double m23,
                   double m30, double m31, double m32, double m33)
    : m{m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33}
{
}

// Each vector becomes a row of the matrix, not a column.
Matrix4D::Matrix4D(const Vector4D& row0, const Vector4D& row1, const Vector4D& row2, const Vector4D& row3)
    : m{row0.x, row0.y, row0.z, row0.w, row1.x, row1.y, row1.z, row1.w,
        row2.x, row2.y, row2.z, row2.w, row3.x, row3.y, row3.z, row3.w}
{
}

Matrix4D& Matrix4D::operator+=(const Matrix4D& n)
{
    square_matrix::AddInPlace<4>(m, n.m, 1.0);
    return *this;
}

Matrix4D& Matrix4D::operator-=(const Matrix4D& n)
{
    // Subtraction reuses the add loop with sign -1.
    square_matrix::AddInPlace<4>(m, n.m, -1.0);
    return *this;
}

Matrix4D& Matrix4D::operator*=(double s)
{
    square_matrix::ScaleInPlace<4>(m, s);
    return *this;
}

Matrix4D& Matrix4D::operator/=(double s)
{
    square_matrix::DivideInPlace<4>(m, s);
    return *this;
}

Matrix4D& Matrix4D::operator*=(const Matrix4D& n)
{
    *this = *this * n;
    return *this;
}

Matrix4D Matrix4D::Transposed() const
{
    Matrix4D result;
    // The transpose goes into a fresh matrix, because the loop cannot swap elements in place.
    square_matrix::Transpose<4>(m, result.m);
    return result;
}

Matrix4D operator+(const Matrix4D& a, const Matrix4D& b) { return Matrix4D(a) += b; }
Matrix4D operator-(const Matrix4D& a, const Matrix4D& b) { return Matrix4D(a) -= b; }
Matrix4D operator*(const Matrix4D& a, double s) { return Matrix4D(a) *= s; }
Matrix4D operator*(double s, const Matrix4D& a) { return Matrix4D(a) *= s; }
// This divides by multiplying with 1 / s, while /= divides each element directly, so results can
// differ in the last bit.
Matrix4D operator/(const Matrix4D& a, double s) { return Matrix4D(a) *= 1.0 / s; }

Matrix4D operator*(const Matrix4D& a, const Matrix4D& b)
{
    Matrix4D result;
    square_matrix::Multiply<4>(a.m, b.m, result.m);
    return result;
}

Vector4D operator*(const Matrix4D& a, const Vector4D& v)
{
    const double in[4] = {v.x, v.y, v.z, v.w};
    // v is treated as a column vector. The fourth column of the matrix is multiplied by v.w, so it
    // changes the result only when w is non-zero.
    double out[4];
    square_matrix::Apply<4>(a.m, in, out);
    return {out[0], out[1], out[2], out[3]};
}

} // namespace ns_Geometry
