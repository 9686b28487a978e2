#pragma once
// GeometricObject: the abstract root of the geometry value types (points,
// vectors, lines, planes, triangles). It holds no data; every leaf can be
// reset to zero through it.

namespace ns_Geometry {

// The double epsilon (2^-52): the tolerance the geometry tests use to tell a
// direction component or a length from zero.
inline constexpr double kEpsilon = 2.220446049250313e-16;

class GeometricObject {
public:
    virtual ~GeometricObject() = default;
    // Sets every component of the object to 0.
    virtual void Zero() = 0;

protected:
    GeometricObject() = default;
    GeometricObject(const GeometricObject&) = default;
    GeometricObject& operator=(const GeometricObject&) = default;
};

} // namespace ns_Geometry
