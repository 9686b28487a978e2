#pragma once
// The racer and pickup definition files (.goa) under data\objects.
#include "output_tree.h"

void WriteDefinitionFiles(OutputTree& out);
