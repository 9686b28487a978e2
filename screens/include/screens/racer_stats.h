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

// Reads the physics values of a definition file (a data-file path) with the
// racers' own reader (game/goa_definition.h); values the file does not set,
// or that are not finite, are 0. Returns false when the file cannot be
// opened (stats.read false, values untouched), has no physics section
// (values untouched), holds values the reader could not take as written
// (GoaDefinition::problems) or ends inside a section (what was read is
// kept).
bool ReadRacerStats(const std::string& goaFile, RacerStats& stats);
