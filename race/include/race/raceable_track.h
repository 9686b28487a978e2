#pragma once
// The one test of whether a loaded track can be raced on, shared by the
// race state and the menu's check before a race starts.
#include <string>

class RaceTrack;

// Why `track` cannot be raced on, or "" when it can: its centre line needs
// at least three control points and a length, and its tube sections must
// lie at two places along it at least (u = 1 is the place of u = 0): the
// tube is built between them, and without it the race runs in an empty sky.
std::string WhyTrackCannotBeRaced(const RaceTrack& track);
