/*
 * Builds and applies 4x4 matrices in the row-vector convention: a point multiplies the matrix from
 * the left, so translations sit in the bottom row. The camera and projection builders are
 * left-handed and map depth to 0..1. The local vector helpers serve only the look-at and normalise
 * code.
 */
#include "graphics/gr_matrix.h"

#include <cmath>

namespace {

GrVec3 Subtract(const GrVec3& a, const GrVec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

GrVec3 Cross(const GrVec3& a, const GrVec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(const GrVec3& a, const GrVec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

} // namespace

GrMatrix GrMatrixIdentity()
{
    return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

// Plain 4x4 product r = a·b; with row vectors, a point transformed by r is transformed by a first,
// then by b.
GrMatrix GrMatrixMultiply(const GrMatrix& a, const GrMatrix& b)
{
    GrMatrix r{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            for (int k = 0; k < 4; ++k)
                r.m[row][col] += a.m[row][k] * b.m[k][col];
    return r;
}

// Input is row-major: element i goes to row i / 4, column i % 4, narrowed from double to float.
GrMatrix GrMatrixFromDoubles(const double* rowMajor16)
{
    GrMatrix r{};
    for (int i = 0; i < 16; ++i)
        r.m[i / 4][i % 4] = static_cast<float>(rowMajor16[i]);
    return r;
}

GrMatrix GrMatrixTranslation(float x, float y, float z)
{
    GrMatrix r = GrMatrixIdentity();
    // The bottom row carries the offset because points are row vectors multiplied on the left.
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

GrMatrix GrMatrixRotationX(float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return {{{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}}};
}

GrMatrix GrMatrixRotationY(float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return {{{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}}};
}

GrMatrix GrMatrixRotationZ(float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return {{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

GrMatrix GrMatrixRotationAxis(const GrVec3& axis, float angle)
{
    // The axis is normalised first; a zero axis stays zero, which leaves only cos(angle) on the
    // diagonal.
    const GrVec3 v = GrVec3Normalize(axis);
    const float c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    return {{{t * v.x * v.x + c, t * v.x * v.y + s * v.z, t * v.x * v.z - s * v.y, 0},
             {t * v.x * v.y - s * v.z, t * v.y * v.y + c, t * v.y * v.z + s * v.x, 0},
             {t * v.x * v.z + s * v.y, t * v.y * v.z - s * v.x, t * v.z * v.z + c, 0},
             {0, 0, 0, 1}}};
}

GrMatrix GrMatrixLookAtLH(const GrVec3& eye, const GrVec3& at, const GrVec3& up)
{
    // Left-handed: z points from eye toward at, x = up × z, and y = z × x is already unit length.
    // For eye (0,0,-5), at the origin and up (0,1,0), the axes are the identity, and the bottom
    // row (0,0,5) moves the eye to the origin.
    const GrVec3 zAxis = GrVec3Normalize(Subtract(at, eye));
    const GrVec3 xAxis = GrVec3Normalize(Cross(up, zAxis));
    const GrVec3 yAxis = Cross(zAxis, xAxis);
    return {{{xAxis.x, yAxis.x, zAxis.x, 0},
             {xAxis.y, yAxis.y, zAxis.y, 0},
             {xAxis.z, yAxis.z, zAxis.z, 0},
             {-Dot(xAxis, eye), -Dot(yAxis, eye), -Dot(zAxis, eye), 1}}};
}

GrMatrix GrMatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar)
{
    const float yScale = 1.0f / std::tan(fovY / 2);
    const float xScale = yScale / aspect;
    // With w taking the view z through the 1 in row 2, depth zNear gives (zNear·q − zNear·q)/zNear
    // = 0 and zFar gives (zFar − zNear)·q/zFar = 1.
    const float q = zFar / (zFar - zNear);
    return {{{xScale, 0, 0, 0}, {0, yScale, 0, 0}, {0, 0, q, 1}, {0, 0, -zNear * q, 0}}};
}

GrMatrix GrMatrixOrthoLH(float width, float height, float zNear, float zFar)
{
    // Maps x in ±width/2 and y in ±height/2 to ±1, and depth z to (z − zNear)/(zFar − zNear), so
    // zNear becomes 0 and zFar becomes 1.
    return {{{2 / width, 0, 0, 0},
             {0, 2 / height, 0, 0},
             {0, 0, 1 / (zFar - zNear), 0},
             {0, 0, zNear / (zNear - zFar), 1}}};
}

GrVec3 GrVec3TransformCoord(const GrVec3& p, const GrMatrix& m)
{
    float r[4];
    for (int col = 0; col < 4; ++col)
        r[col] = p.x * m.m[0][col] + p.y * m.m[1][col] + p.z * m.m[2][col] + m.m[3][col];
    // A w of 0 would divide by zero, so the coordinates are then returned as computed.
    const float w = r[3] != 0 ? r[3] : 1.0f;
    return {r[0] / w, r[1] / w, r[2] / w};
}

GrVec3 GrVec3Normalize(const GrVec3& v)
{
    const float length = std::sqrt(Dot(v, v));
    // A zero-length vector is returned unchanged, not divided by zero.
    if (length == 0)
        return v;
    return {v.x / length, v.y / length, v.z / length};
}
