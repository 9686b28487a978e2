#pragma once
// RacerStats: the handling values the racer selection shows on its dials,
// read from a racer's definition file (".goa").
#include <string>

struct RacerStats {
    std::string name;               // display name, padded to 16 characters
    bool read = false;              // false: the file could not be opened, values 0
    double mass = 0;
    double rearAcceleration = 0;
    double sideAcceleration = 0;
    double brakeAcceleration = 0;
    double strafeAcceleration = 0;
    double dragCoefficient = 0;
};

// Reads the <physics> values of a definition file (a data-file path, opened
// through NativePath): lines up to the one that is exactly "</physics>";
// a line containing Mass, RearAcceleration, SideAcceleration,
// BrakeAcceleration, StrafeAcceleration or DragCoefficient (tested in that
// order) gives the number after its first "=". Lines of any length are read.
// Returns false when the file cannot be opened (stats.read false).
bool ReadRacerStats(const std::string& goaFile, RacerStats& stats);
