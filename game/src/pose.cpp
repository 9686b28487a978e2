#include "game/pose.h"

using ns_Geometry::Matrix3D;

std::array<double, 16> PositionMatrixFromPose(const ns_Geometry::Quaternion& orientation,
                                              const ns_Geometry::Point3D& position)
{
    const Matrix3D r = orientation.ToMatrix3D();
    // Row i of the row-vector matrix is column i of the column-vector rotation.
    return {r(0, 0), r(1, 0), r(2, 0), 0.0,
            r(0, 1), r(1, 1), r(2, 1), 0.0,
            r(0, 2), r(1, 2), r(2, 2), 0.0,
            position.x, position.y, position.z, 1.0};
}
