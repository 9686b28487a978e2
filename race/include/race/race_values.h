#pragma once
// RaceValues: the race values the whole program shares.
//
// The menu writes the selected racer and the lap count before it switches to
// the race; SM_Race writes the player index, the race view and the race-over
// flag; the program reads the race view every frame (the renderer's lighting
// mode) and the player index for the race clock line. The program owns one
// RaceValues for its whole run and hands it by reference to the race manager,
// the race state and the menu.

// Laps a race may have, as the menu offers them.
inline constexpr int kMinLaps = 1;
inline constexpr int kMaxLaps = 99;

struct RaceValues {
    int playerIndex = 0;    // object database id of the player's racer in the current race
    int selectedRacer = 0;  // racer type chosen in the menu (game/object_types.h); 0 before any choice
    int lapCount = 10;      // laps to race, kMinLaps..kMaxLaps
    bool raceOver = false;  // the race manager stopped timing (finish, or the player left the track)
    int raceView = 0;       // 1 while the race state is current, 0 otherwise
};
