#pragma once
// Writes every .x model under data\models.
#include "output_tree.h"

void WriteModelFiles(OutputTree& out);
