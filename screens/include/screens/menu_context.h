#pragma once
// MenuContext: what the menu and its entries reach outside themselves. Not
// owning: the program keeps everything named here alive while the menu lives.
#include "core/timer.h"
#include "game/game_services.h"

#include <functional>
#include <string>

class InputManager;
class Event;

// Lap count limits of the racer selection.
inline constexpr int kMinLaps = 1;
inline constexpr int kMaxLaps = 99;

// Racer type codes by selection index: Dido Rededo, Fire Force, Nuclear
// Falcon, Violet Speedster (the order of the showcase models).
inline constexpr int kRacerTypes[4] = {1, 2, 4, 8};

struct MenuContext {
    GameServices& services;
    InputManager& input;
    // Program-wide race choices the racer selection writes: the racer type
    // (1, 2, 4 or 8) and the laps to race (kMinLaps..kMaxLaps).
    int& selectedRacer;
    int& lapCount;
    // "Ariel Black" 36: the racer selection's and the high-score view's text.
    int displayFont = 1;
    // Line `index` (0-9) of the top-races table (races true) or the top-laps
    // table, as the high-score view shows it. Empty function: no lines.
    std::function<std::string(bool races, int index)> scoreLine;
    // Asked before a race starts: true when a race can be run. When it
    // returns false it has told the player why, and the menu stays.
    // Empty function: always ready.
    std::function<bool()> raceReady;
    // The clock of the screens' own timers (tests pass a scripted one).
    Timer::Clock clock = Timer::SteadyClockNs;
};

// Hands the event to every listener through the event system.
void BroadcastEvent(const Event& event);
