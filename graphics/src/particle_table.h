#pragma once
// The particle table's frame step and its link to objects.
#include <functional>
#include <vector>

#include "particle_system.h"

// Clears the attachment of every system attached to object (called before
// the object is deleted, so no system follows a dead object).
void DetachParticleSystemsFrom(const GrObject* object);

// Frame step without drawing: updates every system in table order with the
// time elapsedMs gives for it; systems running with their keep mark set are
// returned for drawing; systems running with the mark cleared leave the
// table (their sprite object is deleted); finished ones stay, undrawn, with
// their particle storage emptied and their sprite object and its mesh released.
std::vector<GrParticleSystem*> UpdateParticleTable(const std::function<double(GrParticleSystem&)>& elapsedMs);

// Deletes every system.
void ClearParticleTable();

// Draws one system's live particles in a single instanced draw call through
// its sprite's shader. Needs a current GL context.
void DrawParticleSystem(GrParticleSystem& system);

// Deletes the particle renderer's GL buffers, if any were made.
void DeleteParticleRenderer();
