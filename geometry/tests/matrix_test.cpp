/*
 * Tests Matrix3D and Matrix4D: identity on default construction, row-major storage reached by flat
 * index or by (row, column), products with column vectors on the right, row-by-column matrix
 * products, compound products where operand and receiver are the same object, element-wise sums
 * and differences, scaling and division, and transposes. The inputs are small integers, so almost
 * every result is exact and elements are compared with exact equality. The two ExpectMatrixEq
 * overloads check every element and label a failure with its flat index.
 */
#include "geometry/matrix3d.h"
#include "geometry/matrix4d.h"

#include <gtest/gtest.h>

using namespace ns_Geometry;

namespace {

void ExpectMatrixEq(const Matrix3D& actual, const Matrix3D& expected)
{
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(actual[i], expected[i]) << "element " << i;
}

void ExpectMatrixEq(const Matrix4D& actual, const Matrix4D& expected)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(actual[i], expected[i]) << "element " << i;
}

// kCounting holds 1 to 9 in row-major order, so element (r, c) is 3r + c + 1. kQuarterTurnZ turns
// a vector 90 degrees about z, taking x to y.
const Matrix3D kCounting(1, 2, 3, 4, 5, 6, 7, 8, 9);
const Matrix3D kQuarterTurnZ(0, -1, 0, 1, 0, 0, 0, 0, 1);

} // namespace

TEST(Matrix3D, ConstructsToIdentityAndStoresRowMajor)
{
    ExpectMatrixEq(Matrix3D(), Matrix3D(1, 0, 0, 0, 1, 0, 0, 0, 1));
    // The flat index is row * 3 + column = 1 * 3 + 2 = 5.
    EXPECT_EQ(kCounting(1, 2), 6);  // row 1, column 2 at index 5
    EXPECT_EQ(kCounting[5], 6);
    ExpectMatrixEq(Matrix3D(Vector3D(1, 2, 3), Vector3D(4, 5, 6), Vector3D(7, 8, 9)), kCounting);

    Matrix3D m = kCounting;
    m[4] = 50;
    EXPECT_EQ(m(1, 1), 50);
    m.SetIdentity();
    ExpectMatrixEq(m, Matrix3D());
}

TEST(Matrix3D, MultipliesColumnVectorsFromTheLeft)
{
    // Multiplying by (1,0,0) picks out the first column, (1,4,7).
    EXPECT_EQ(kCounting * Vector3D(1, 0, 0), Vector3D(1, 4, 7));
    EXPECT_EQ(kCounting * Vector3D(1, 1, 1), Vector3D(6, 15, 24));
    EXPECT_EQ(kQuarterTurnZ * Point3D(1, 0, 0), Point3D(0, 1, 0));
}

TEST(Matrix3D, ProductIsRowByColumn)
{
    const Matrix3D n(0, 1, 0, 0, 0, 1, 1, 0, 0);
    // n is a permutation. On the right it permutes columns: n's first column is (0,0,1), so the
    // product's first column is kCounting's third, (3,6,9). On the left it permutes rows: n's
    // first row picks kCounting's second row, (4,5,6).
    ExpectMatrixEq(kCounting * n, Matrix3D(3, 1, 2, 6, 4, 5, 9, 7, 8));
    ExpectMatrixEq(n * kCounting, Matrix3D(4, 5, 6, 7, 8, 9, 1, 2, 3));
}

TEST(Matrix3D, CompoundProductFormsWholeProductFirst)
{
    Matrix3D m = kQuarterTurnZ;
    m *= kQuarterTurnZ;
    // Two quarter turns make a half turn, which negates x and y.
    ExpectMatrixEq(m, Matrix3D(-1, 0, 0, 0, -1, 0, 0, 0, 1));
    // Multiplying by itself: the operand is the receiver.
    Matrix3D square = kCounting;
    // The product must be formed in full before any element is stored; writing in place would read
    // elements that were already overwritten.
    square *= square;
    ExpectMatrixEq(square, kCounting * kCounting);
}

TEST(Matrix3D, ElementWiseOperationsAndScaling)
{
    // Adding or subtracting the identity changes only the diagonal indices 0, 4 and 8.
    ExpectMatrixEq(kCounting + Matrix3D(), Matrix3D(2, 2, 3, 4, 6, 6, 7, 8, 10));
    ExpectMatrixEq(kCounting - Matrix3D(), Matrix3D(0, 2, 3, 4, 4, 6, 7, 8, 8));
    ExpectMatrixEq(kCounting * 2.0, 2.0 * kCounting);
    EXPECT_EQ((kCounting * 2.0)[8], 18);
    Matrix3D m = kCounting;
    m += kCounting;
    m -= Matrix3D();
    // This computes (2 * kCounting - I) * 0.5: element 0 is (2 - 1) * 0.5 = 0.5 and element 8 is
    // (18 - 1) * 0.5 = 8.5.
    m *= 0.5;
    EXPECT_EQ(m[0], 0.5);
    EXPECT_EQ(m[8], 8.5);
    // / multiplies by the reciprocal, /= divides.
    EXPECT_EQ((Matrix3D(3, 0, 0, 0, 0, 0, 0, 0, 0) / 5.0)[0], 3.0 * (1.0 / 5.0));
    Matrix3D divided(3, 0, 0, 0, 0, 0, 0, 0, 0);
    divided /= 5.0;
    EXPECT_EQ(divided[0], 3.0 / 5.0);
}

TEST(Matrix3D, TransposeSwapsRowsAndColumns)
{
    ExpectMatrixEq(kCounting.Transposed(), Matrix3D(1, 4, 7, 2, 5, 8, 3, 6, 9));
    Matrix3D m = kCounting;
    m.Transpose();
    ExpectMatrixEq(m, kCounting.Transposed());
}

TEST(Matrix4D, IdentityRowsProductAndColumnVectors)
{
    ExpectMatrixEq(Matrix4D(), Matrix4D(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
    // The translation (5,6,7) sits in the last column. A vector with w = 1 is moved by it, and one
    // with w = 0 passes through unchanged.
    const Matrix4D translate(1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1);
    EXPECT_EQ(translate(1, 3), 6);
    EXPECT_EQ(translate[11], 7);
    EXPECT_EQ(translate * Vector4D(1, 2, 3, 1), Vector4D(6, 8, 10, 1));
    EXPECT_EQ(translate * Vector4D(1, 2, 3, 0), Vector4D(1, 2, 3, 0));
    ExpectMatrixEq(Matrix4D(Vector4D(1, 0, 0, 5), Vector4D(0, 1, 0, 6), Vector4D(0, 0, 1, 7), Vector4D(0, 0, 0, 1)),
                   translate);

    Matrix4D twice = translate;
    // Squaring a translation doubles it, to (10,12,14).
    twice *= twice;
    EXPECT_EQ(twice * Vector4D(0, 0, 0, 1), Vector4D(10, 12, 14, 1));
    ExpectMatrixEq(translate.Transposed().Transposed(), translate);
    // Transposing moves the translation into the bottom row, so (3, 0) holds 5.
    EXPECT_EQ(translate.Transposed()(3, 0), 5);

    Matrix4D m = translate * 2.0 - translate;
    ExpectMatrixEq(m, translate);
    m += translate;
    m /= 2.0;
    ExpectMatrixEq(m, translate);
    // Dividing by 4 and multiplying by 4 are exact because 4 is a power of two.
    ExpectMatrixEq((translate / 4.0) * 4.0, translate);
}
