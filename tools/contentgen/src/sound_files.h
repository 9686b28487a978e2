#pragma once
// Everything under data\sound: the four effects (WAV), the three music
// pieces (MP3) and an example play list (extended M3U).
#include "output_tree.h"

#include <string>
#include <vector>

// The file names this writes, for callers that check a tree without audio.
std::vector<std::string> SoundFileNames();

void WriteSoundFiles(OutputTree& out);
