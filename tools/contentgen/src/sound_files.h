#pragma once
// Everything under data\sound: the four effects (WAV), the three music
// pieces (MP3) and an example play list (extended M3U).
#include "output_tree.h"

void WriteSoundFiles(OutputTree& out);
