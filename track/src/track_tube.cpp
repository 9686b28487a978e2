// The tube around the centre line as the editor spaces it and the game
// queries it.
#include "track/race_track.h"

#include "number_text.h"
#include "track/track_file.h"

#include <cmath>
#include <numbers>
#include <string>

using ns_Geometry::Matrix4D;

static_assert(TrackFile::kMaxLength == RaceTrack::kMaxSectionSpacing * (TrackFile::kMaxSections - 1),
              "the longest centre line still fits its sections at the widest spacing");

bool RaceTrack::ResampleSections(std::string* whyNot)
{
    const Spline& centre = CentreLine();
    const double length = centre.GetLength();
    if (length > TrackFile::kMaxLength) {
        if (whyNot)
            *whyNot = "the centre line would be " + NumberText(length) + " units long, over the limit of "
                + NumberText(TrackFile::kMaxLength);
        return false;
    }
    if (centre.PointCount() < 3)
        return true;
    DynArray<TrackSection> sections{kSectionStep, kSectionStep};
    // A curve without length (all control points equal) has nothing to
    // space sections along: steps of 1 / L would be infinite or NaN.
    if (length > 0.0 && std::isfinite(length)) {
        const double minStep = kMinSectionSpacing / length;
        const double maxStep = kMaxSectionSpacing / length;
        for (double u = 0.0; u < 1.0;) {
            // Room is left for the last section at u = 1.
            if (sections.Count() == TrackFile::kMaxSections - 1) {
                if (whyNot)
                    *whyNot = "the tube would need more than " + std::to_string(TrackFile::kMaxSections)
                        + " sections, the most a tube can hold";
                return false;
            }
            TrackSection section;
            section.u = u;
            sections.Append(section);
            // Cosine of the turn over the next stretch (u + maxStep may pass 1:
            // the curve is extrapolated a little way before its start).
            const double turn = Dot(centre.GetTangent(u + maxStep), centre.GetTangent(u));
            double step = turn * turn * turn * maxStep;
            if (step < minStep)
                step = minStep;
            if (step > maxStep)
                step = maxStep;
            u += step;
        }
    } else {
        sections.Append(TrackSection());
    }
    TrackSection last;
    last.u = 1.0;
    sections.Append(last);
    m_Sections = std::move(sections);
    return true;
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
