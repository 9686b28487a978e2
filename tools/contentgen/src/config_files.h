#pragma once
// The configuration files under data\cfg: stconfig.cfg (window and volumes),
// app.asm (intro screens) and menucfg.cfg (menu layout), in the exact
// layouts the game scans them with.
#include "output_tree.h"

void WriteConfigFiles(OutputTree& out);
