#pragma once
// The three music pieces, each a little over a minute, rendered by a small
// sequencer over the Synth: "Intro - Dark Fire" (menu), "Race -
// Constellations" (race) and "HighScore" (results and tables).
#include "audio_buffer.h"

#include <array>
#include <string>

struct MusicPiece {
    std::string file;  // name under data\sound, as the game asks for it
    std::string title; // for the play list
};

// In play-list order.
const std::array<MusicPiece, 3>& MusicPieces();
// Renders piece `index` of MusicPieces into a fresh buffer.
AudioBuffer RenderMusic(int index);
