#pragma once
// OwnedBoundVol: a body's own bounding volume. Copying it gives the copy a
// volume of its own of the same kind, centre and shape, so bodies copy like values.
#include "geometry/bound_vol.h"

#include <concepts>
#include <memory>

class OwnedBoundVol {
public:
    OwnedBoundVol() = default;
    // Takes ownership of any concrete volume: body.boundVol = std::make_unique<Sphere3D>(...).
    template <typename Volume>
        requires std::derived_from<Volume, ns_Geometry::BoundVol>
    OwnedBoundVol(std::unique_ptr<Volume> volume) : m_pVolume(std::move(volume))
    {
    }
    // Copies sphere, box, ellipse and cylinder volumes; a volume of any other
    // kind is not copied (the copy has none).
    OwnedBoundVol(const OwnedBoundVol& other);
    OwnedBoundVol& operator=(const OwnedBoundVol& other);
    OwnedBoundVol(OwnedBoundVol&&) = default;
    OwnedBoundVol& operator=(OwnedBoundVol&&) = default;

    // The volume, or null when there is none; owned by this object.
    ns_Geometry::BoundVol* get() const { return m_pVolume.get(); }
    ns_Geometry::BoundVol* operator->() const { return m_pVolume.get(); }
    explicit operator bool() const { return m_pVolume != nullptr; }

private:
    std::unique_ptr<ns_Geometry::BoundVol> m_pVolume;
};
