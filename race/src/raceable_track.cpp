/*
 * Returns a sentence saying why a loaded track cannot be raced, or an empty string when it can.
 */
#include "race/raceable_track.h"

#include "track/race_track.h"

#include <cmath>
#include <set>

std::string WhyTrackCannotBeRaced(const RaceTrack& track)
{
    const Spline& centreLine = track.CentreLine();
    // Needs at least three points and a finite, positive length; the negated comparison also
    // rejects a length that is not a number.
    if (centreLine.PointCount() < 3 || !(centreLine.GetLength() > 0.0) || !std::isfinite(centreLine.GetLength()))
        return "it has no centre line to race on";
    // The centre line is closed: u = 1 is the same place as u = 0.
    std::set<double> places;
    for (int i = 0; i < track.m_Sections.Count(); ++i)
        places.insert(track.m_Sections[i].u >= 1.0 ? 0.0 : track.m_Sections[i].u);
    if (places.size() < 2)
        return "its " + std::to_string(track.m_Sections.Count()) +
               " tube sections lie at fewer than two places along the centre line, so there is no tube";
    return "";
}
