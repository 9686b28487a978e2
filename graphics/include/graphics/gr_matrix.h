#pragma once
// Single-precision 4x4 matrices in the conventions the game's scenes were
// built for: row vectors multiplied on the left (p' = p * M), left-handed
// coordinates (x right, y up, z into the screen), translation in row 3.
// A product A * B applies A first. The camera and projection matrices are the
// left-handed ones whose clip space z runs from 0 (near) to w (far).
//
// In GLSL: upload with glUniformMatrix4fv(location, 1, GL_TRUE, &M.m[0][0])
// (transposed, because GLSL stores columns) and multiply the row vector on
// the left, `v * M`. Vertex shaders built with
// GlBuildProgram (gl_program.h) end with `gl_Position = GrClipToGl(v * WVP)`
// to map the 0..w depth range onto OpenGL's -w..w.

struct GrVec3 {
    float x = 0, y = 0, z = 0;
};

struct GrMatrix {
    float m[4][4]; // m[row][column]
};

GrMatrix GrMatrixIdentity();

// a * b: transforms by a, then by b.
GrMatrix GrMatrixMultiply(const GrMatrix& a, const GrMatrix& b);

// A matrix given as 16 doubles, row by row, narrowed to floats.
GrMatrix GrMatrixFromDoubles(const double* rowMajor16);

GrMatrix GrMatrixTranslation(float x, float y, float z);

// Rotations by angle radians, clockwise when looking along the axis towards
// the origin (left-handed).
GrMatrix GrMatrixRotationX(float angle);
GrMatrix GrMatrixRotationY(float angle);
GrMatrix GrMatrixRotationZ(float angle);
GrMatrix GrMatrixRotationAxis(const GrVec3& axis, float angle); // axis need not be unit length

// View matrix of an eye looking at a target, up roughly up (not parallel to
// the view direction); left-handed look-at.
GrMatrix GrMatrixLookAtLH(const GrVec3& eye, const GrVec3& at, const GrVec3& up);

// Left-handed perspective: vertical field of view fovY radians, aspect =
// width / height, depth zNear..zFar mapped to 0..1.
GrMatrix GrMatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);

// Left-handed orthographic view volume width x height centred on the axis,
// depth zNear..zFar mapped to 0..1.
GrMatrix GrMatrixOrthoLH(float width, float height, float zNear, float zFar);

// (p, 1) * m, divided by the resulting w (the point transform).
GrVec3 GrVec3TransformCoord(const GrVec3& p, const GrMatrix& m);

// v scaled to length 1; the zero vector stays zero.
GrVec3 GrVec3Normalize(const GrVec3& v);
