#pragma once
// Particle systems (.psys under data\ps) and their sprite images: the
// explosion burst and one endless engine trail per racer.
#include "output_tree.h"

void WriteParticleFiles(OutputTree& out);
