#pragma once
// The object files (.gob) under data\objects: one line of four words naming
// a model or sprite, its effect file and technique.
#include "output_tree.h"

void WriteObjectFiles(OutputTree& out);
