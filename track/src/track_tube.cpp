// The tube around the centre line as the editor spaces it and the game
// queries it.
#include "track/race_track.h"

#include <cmath>
#include <numbers>

using ns_Geometry::Matrix4D;

void RaceTrack::ResampleSections()
{
    const Spline& centre = CentreLine();
    if (centre.PointCount() < 3)
        return;
    const double length = centre.GetLength();
    m_Sections.Clear();
    // A curve without length (all control points equal) has nothing to
    // space sections along: steps of 1 / L would be infinite or NaN.
    if (length > 0.0 && std::isfinite(length)) {
        const double minStep = kMinSectionSpacing / length;
        const double maxStep = kMaxSectionSpacing / length;
        for (double u = 0.0; u < 1.0;) {
            TrackSection section;
            section.u = u;
            m_Sections.Append(section);
            // Cosine of the turn over the next stretch (u + maxStep may pass 1:
            // the curve is extrapolated a little way before its start).
            const double turn = Dot(centre.GetTangent(u + maxStep), centre.GetTangent(u));
            double step = turn * turn * turn * maxStep;
            if (step < minStep)
                step = minStep;
            if (step > maxStep)
                step = maxStep;
            // On a track so long that a step no longer changes u, stop
            // rather than loop for ever.
            if (u + step == u)
                break;
            u += step;
        }
    } else {
        m_Sections.Append(TrackSection());
    }
    TrackSection last;
    last.u = 1.0;
    m_Sections.Append(last);
}

double RaceTrack::WidthAt(double u) const
{
    for (int i = 1; i < m_Sections.Count(); ++i) {
        const TrackSection& later = m_Sections[i];
        if (later.u > u) {
            const TrackSection& earlier = m_Sections[i - 1];
            return std::fabs(u - earlier.u) < std::fabs(later.u - u) ? earlier.width : later.width;
        }
    }
    return TrackSection::kDefaultWidth;
}

void RaceTrack::RotateIntoGameFrame()
{
    const double angle = std::numbers::pi / 2;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Matrix4D aboutX(1, 0, 0, 0,
                          0, c, -s, 0,
                          0, s, c, 0,
                          0, 0, 0, 1);
    CentreLine().Transform(aboutX);
}
