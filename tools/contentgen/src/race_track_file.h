#pragma once
// The race track "data\gob\race00.trk": a closed circuit clicked into the
// editor's plane (z = 0, inside the 1024 x 768 editing view) and saved the
// way the editor saves it, sections resampled after every point.
#include "output_tree.h"

void WriteRaceTrack(OutputTree& out);
