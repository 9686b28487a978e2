/*
 * Implements the deep copy of OwnedBoundVol. The volume's type tag chooses a concrete class,
 * dynamic_cast confirms the object really is that class, and that class's copy constructor makes
 * the new volume. No volume, an unknown tag, or a tag that does not match the object's class all
 * give a null copy.
 */
#include "physics/owned_bound_vol.h"

#include "geometry/box3d.h"
#include "geometry/cylinder3d.h"
#include "geometry/ellipse3d.h"
#include "geometry/sphere3d.h"

using namespace ns_Geometry;

namespace {

template <typename Volume>
std::unique_ptr<BoundVol> CopyAs(const BoundVol& volume)
{
    const auto* concrete = dynamic_cast<const Volume*>(&volume);
    return concrete ? std::make_unique<Volume>(*concrete) : nullptr;
}

std::unique_ptr<BoundVol> Copy(const BoundVol* volume)
{
    if (!volume)
        return nullptr;
    switch (volume->type) {
    case kSphereVolume:
        return CopyAs<Sphere3D>(*volume);
    case kBoxVolume:
        return CopyAs<Box3D>(*volume);
    case kEllipseVolume:
        return CopyAs<Ellipse3D>(*volume);
    case kCylinderVolume:
        return CopyAs<Cylinder3D>(*volume);
    default:
        return nullptr;
    }
}

} // namespace

OwnedBoundVol::OwnedBoundVol(const OwnedBoundVol& other)
    : m_pVolume(Copy(other.get()))
{
}

OwnedBoundVol& OwnedBoundVol::operator=(const OwnedBoundVol& other)
{
    // On self-assignment the existing volume is kept rather than replaced by a copy of itself.
    if (this != &other)
        m_pVolume = Copy(other.get());
    return *this;
}
