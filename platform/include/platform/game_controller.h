#pragma once
// The first attached game controller, through SDL's game-controller API.
// Only the input manager uses it; no program reads the state yet.
#include <cstdint>

struct GameControllerState {
    int16_t axes[6] = {};      // left x, left y, right x, right y, triggers left and right
    uint8_t buttons[21] = {};  // one byte per button, 0x80 while down (SDL's button order)
};

// Opens the first attached controller. Returns false when none is attached
// or the controller system cannot start (a stderr line says why); the
// programs then run without one.
bool GameControllerOpen();
void GameControllerClose();
bool GameControllerIsOpen();

// Reads the current state; returns false (state left as it was) when no
// controller is open or it was unplugged.
bool GameControllerRead(GameControllerState* state);
