#pragma once
// The four hover-craft. Each has its own silhouette from behind (how the
// player tells them apart at race speed): twin wing-tip fins, twin pods under
// a high spoiler, one tall fin over drooping wings, a flat lozenge with three
// engines and raised wing tips. Nose towards +z, top towards +y.
#include "catalogue.h"
#include "mesh.h"

// index: position of the racer in Racers(); selects the craft's shape.
Mesh BuildRacerModel(const RacerInfo& racer, int index);
