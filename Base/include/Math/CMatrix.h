#ifndef BASE_MATH_CMATRIX_H
#define BASE_MATH_CMATRIX_H

#include "Math/CVector.h"

namespace math
{

// A rotation for row vectors: v' = v * M, and v * (A * B) applies A first.
// Elements are stored row by row: m[0..2] the first row, m[3..5] the second,
// m[6..8] the third.
class CMatrix3x3
{
public:
    CMatrix3x3() { Identity(); }

    void Identity();

    // Overwrites the matrix with a turn of `angle` radians about the unit
    // vector `axis`, counter-clockwise seen from the axis tip. A non-unit
    // axis stops the program.
    void SetupAxisAngle(const CVector3D& axis, float angle);

    // Element (row, column), both counted from 0.
    float& At(unsigned int row, unsigned int column) { return m[row * 3 + column]; }
    float At(unsigned int row, unsigned int column) const { return m[row * 3 + column]; }

    CMatrix3x3 operator*(const CMatrix3x3& other) const;

    float m[9];
};

// The row vector v times the matrix: component j is the sum of v[i] * M(i, j).
CVector3D operator*(const CVector3D& v, const CMatrix3x3& matrix);

// Kept only as the type of a legacy animation member; it has no operations.
class CMatrix4x4
{
public:
    float m[16];
};

} // namespace math

#endif
