#include "track/cross_section_shapes.h"

#include <cmath>
#include <numbers>

namespace {

CustomVertexXYZCUV ShapeVertex(double x, double y, float u)
{
    CustomVertexXYZCUV vertex;
    vertex.x = static_cast<float>(x);
    vertex.y = static_cast<float>(y);
    vertex.u = u;
    return vertex;
}

void BuildSlab(DynArray<CustomVertexXYZCUV>& out)
{
    out.Append(ShapeVertex(0.5, -0.5, 0.0f));
    out.Append(ShapeVertex(0.5, -0.1, 0.3f));
    out.Append(ShapeVertex(-0.5, -0.1, 0.7f));
    out.Append(ShapeVertex(-0.5, -0.5, 0.1f));
}

// The angle and the texture u are accumulated by repeated addition, the
// angle in double and u in single precision: that is what gives exactly 9
// vertices (a <= pi) and 20 + 1 vertices (a < 2 pi).
void BuildHalfPipe(DynArray<CustomVertexXYZCUV>& out)
{
    const double step = std::numbers::pi / 8;
    float u = 0.0f;
    for (double a = 0.0; a <= std::numbers::pi; a += step) {
        out.Append(ShapeVertex(0.5 * std::cos(a), -0.5 * std::sin(a), u));
        u += 0.125f;
    }
}

void BuildRing(DynArray<CustomVertexXYZCUV>& out)
{
    const double step = std::numbers::pi / 10;
    float u = 0.0f;
    for (double a = 0.0; a < 2 * std::numbers::pi; a += step) {
        out.Append(ShapeVertex(0.5 * std::sin(a), 0.5 * std::cos(a), u));
        u += 0.05f;
    }
    CustomVertexXYZCUV seam = out[0];
    seam.u = 1.0f;
    out.Append(seam);
}

} // namespace

void BuildCrossSectionShape(CrossSectionShape shape, DynArray<CustomVertexXYZCUV>& out)
{
    out.Clear();
    switch (shape) {
    case kSlabShape:
        BuildSlab(out);
        break;
    case kHalfPipeShape:
        BuildHalfPipe(out);
        break;
    case kRingShape:
        BuildRing(out);
        break;
    default:
        break;
    }
}
