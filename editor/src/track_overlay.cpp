/*
 * Builds the editing overlay from the centre line. For each section's u, it samples the centre
 * point and offsets it by kOverlaySideDistance along the two side vectors. Cross lines need at
 * least one section; the centre and side lists need more than two control points.
 */
#include "editor/track_overlay.h"

#include "track/race_track.h"

using ns_Geometry::Point3D;

namespace {

// Only position and colour are set here.
CustomVertexXYZCUV Vertex(const Point3D& p, uint32_t colour)
{
    CustomVertexXYZCUV v;
    v.x = static_cast<float>(p.x);
    v.y = static_cast<float>(p.y);
    v.z = static_cast<float>(p.z);
    v.color = colour;
    return v;
}

} // namespace

TrackOverlay BuildTrackOverlay(const RaceTrack& track)
{
    TrackOverlay overlay;
    const Spline& centre = track.CentreLine();
    const int sections = track.m_Sections.Count();

    // j == sections reads section 0 again through the table's wrap.
    for (int j = 0; j <= sections && sections > 0; ++j) {
        const double u = track.m_Sections[j].u;
        const Point3D c = centre.GetPoint(u);
        overlay.crossLines.push_back(Vertex(c + kOverlaySideDistance * centre.GetOtherSide(u), kCrossLineColour));
        overlay.crossLines.push_back(Vertex(c + kOverlaySideDistance * centre.GetSide(u), kCrossLineColour));
    }

    for (int i = 0; i < centre.PointCount(); ++i)
        overlay.controlPoints.push_back(Vertex(centre.ControlPoint(i), kControlPointColour));

    if (centre.PointCount() > 2) {
        for (int j = 0; j < sections; ++j) {
            const double u = track.m_Sections[j].u;
            const Point3D c = centre.GetPoint(u);
            // These are drawn as line lists, so with an odd number of sections the last vertex has
            // no partner.
            overlay.centre.push_back(Vertex(c, kCentreLineColour));
            overlay.otherSide.push_back(Vertex(c + kOverlaySideDistance * centre.GetOtherSide(u), kOtherSideColour));
            overlay.side.push_back(Vertex(c + kOverlaySideDistance * centre.GetSide(u), kSideColour));
        }
    }
    return overlay;
}
