#pragma once
// Element loops shared by Matrix3D and Matrix4D: both are N x N row-major
// arrays of doubles, so one set of loops serves both sizes.

namespace ns_Geometry::square_matrix {

template <int N>
void AddInPlace(double (&a)[N * N], const double (&b)[N * N], double sign)
{
    for (int i = 0; i < N * N; ++i)
        a[i] += sign * b[i];
}

template <int N>
void ScaleInPlace(double (&a)[N * N], double s)
{
    for (double& element : a)
        element *= s;
}

template <int N>
void DivideInPlace(double (&a)[N * N], double s)
{
    for (double& element : a)
        element /= s;
}

// out = a * b; out must not alias a or b.
template <int N>
void Multiply(const double (&a)[N * N], const double (&b)[N * N], double (&out)[N * N])
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            double sum = 0.0;
            for (int k = 0; k < N; ++k)
                sum += a[N * r + k] * b[N * k + c];
            out[N * r + c] = sum;
        }
}

// out = a transposed; out must not alias a.
template <int N>
void Transpose(const double (&a)[N * N], double (&out)[N * N])
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            out[N * c + r] = a[N * r + c];
}

// out = a * v for a column vector of N components; out must not alias v.
template <int N>
void Apply(const double (&a)[N * N], const double (&v)[N], double (&out)[N])
{
    for (int r = 0; r < N; ++r) {
        double sum = 0.0;
        for (int c = 0; c < N; ++c)
            sum += a[N * r + c] * v[c];
        out[r] = sum;
    }
}

} // namespace ns_Geometry::square_matrix
