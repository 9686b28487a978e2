#pragma once
// The one conversion from a physics pose to a model's position matrix.
//
// Physics poses are doubles and rotate column vectors (Matrix3D * v); the
// graphics library multiplies row vectors on the left (p' = p * M) with the
// translation in the last row. So the position matrix holds the transposed
// rotation in its upper 3x3 block and the position in row 3.
#include "geometry/geometry.h"

#include <array>

// Row-major 4x4 (16 doubles) for GameGraphics::SetPositionMatrix: rotation by
// `orientation` (a unit quaternion), then translation to `position`. A model
// vertex v is drawn at position + R(orientation) * v.
std::array<double, 16> PositionMatrixFromPose(const ns_Geometry::Quaternion& orientation,
                                              const ns_Geometry::Point3D& position);
