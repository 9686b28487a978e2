/*
 * Fills one racer's dial values from the physics block of a .goa definition. Missing or non-finite
 * values become 0. Without a physics block the function fails before touching any value except
 * read, which records whether the file opened.
 */
#include "screens/racer_stats.h"

#include "game/goa_definition.h"

#include <cmath>

namespace {

// A value the dials can divide by: unset or not finite counts as 0.
double DialValue(const std::optional<double>& value) { return value && std::isfinite(*value) ? *value : 0; }

} // namespace

bool ReadRacerStats(const std::string& goaFile, RacerStats& stats)
{
    const GoaDefinition definition = ReadGoaDefinition(goaFile, true);
    stats.read = definition.opened;
    const GoaPhysics* physics = definition.Physics();
    if (!physics)
        return false;
    stats.mass = DialValue(physics->mass);
    stats.rearAcceleration = DialValue(physics->rearAcceleration);
    stats.sideAcceleration = DialValue(physics->sideAcceleration);
    stats.brakeAcceleration = DialValue(physics->brakeAcceleration);
    stats.strafeAcceleration = DialValue(physics->strafeAcceleration);
    stats.dragCoefficient = DialValue(physics->dragCoefficient);
    // Values are filled even when this returns false, and a false result still follows from any
    // reported problem or text found past a block's end.
    return definition.problems.empty() && definition.endsBefore.empty();
}
