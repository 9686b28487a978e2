#pragma once
// GameServices: the seams the game's logic reaches the outside world through.
// The program fills it with the real graphics, sound and generator; tests
// with recording and scripted ones. Not owning: whoever builds it keeps the
// three alive for as long as any game object or state uses them.
// Message boxes go through ShowMessageBox (platform/message_box.h), whose
// record tests read; clocks are Timer objects (core/timer.h) built on a clock
// function that tests replace.
#include "game/game_graphics.h"
#include "game/game_random.h"
#include "game/game_sound.h"

struct GameServices {
    GameGraphics& graphics;
    GameSound& sound;
    GameRandom& random;
};
