#pragma once
// The race track "data\gob\race00.trk": a closed circuit clicked into the
// editor's plane (z = 0, inside the 1024 x 768 editing view) and saved the
// way the editor saves it, sections resampled after every point.
#include "output_tree.h"

#include "geometry/point3d.h"

#include <vector>

// The circuit's control points, in driving order (counter-clockwise seen
// from above): a long start straight, a sweeping bend, an S up the right
// side, a hairpin, a middle straight back, and a long left-hand loop home.
const std::vector<ns_Geometry::Point3D>& CircuitPoints();

void WriteRaceTrack(OutputTree& out);
