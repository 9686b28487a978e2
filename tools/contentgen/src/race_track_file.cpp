#include "race_track_file.h"

#include "geometry/point3d.h"
#include "geometry/vector3d.h"
#include "track/race_track.h"

#include <cstdio>
#include <vector>

namespace {

// The circuit's control points, in driving order (counter-clockwise seen
// from above): a long start straight, a sweeping bend, an S up the right
// side, a hairpin, a middle straight back, and a long left-hand loop home.
const std::vector<ns_Geometry::Point3D>& CircuitPoints()
{
    static const std::vector<ns_Geometry::Point3D> points = {
        {-360, -300}, {-200, -300}, {0, -300},   {200, -300},  {330, -290},  // start straight
        {410, -240},  {450, -150},                                           // sweeping left
        {445, -40},   {420, 60},    {445, 160},  {440, 260},                 // S up the right side
        {410, 330},   {355, 355},   {305, 325},  {295, 240},                 // hairpin
        {300, 140},   {280, 40},    {220, -40},  {120, -70},                 // back down and into the middle
        {0, -60},     {-100, -50},  {-180, -10},                             // middle straight
        {-225, 80},   {-245, 190},  {-300, 290}, {-395, 335},                // up and round the top left
        {-465, 270},  {-485, 120},  {-475, -60}, {-455, -210}, {-420, -280}, // down the left side and home
    };
    return points;
}

} // namespace

void WriteRaceTrack(OutputTree& out)
{
    RaceTrack track; // the editor's fresh track: three splines, z up
    track.CentreLine().SetUp(ns_Geometry::Vector3D(0, 0, 1));
    std::snprintf(track.m_Name, sizeof(track.m_Name), "%s", "Vellomar Loop");
    for (const ns_Geometry::Point3D& point : CircuitPoints())
        track.AddControlPoint(point);
    std::string path = out.Path("data\\gob\\race00.trk");
    std::string whyNot;
    if (path.empty() || !track.Save(path, &whyNot))
        out.Fail("cannot write the race track: " + whyNot);
}
