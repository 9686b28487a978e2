#pragma once
// ExitItem: the menu's Exit entry (item 4). Opening it ends the game: every
// Update broadcasts EVENT_QUIT, and the program stops after the frame.
#include "core/state.h"

class ExitItem : public State {
public:
    void Init() override {}
    void Exit() override {}
    int Update() override;
};
