#pragma once
// MenuContext: what the menu and its entries reach outside themselves. Not
// owning: the program keeps everything named here alive while the menu lives.
#include "core/timer.h"
#include "game/game_services.h"
#include "game/object_types.h"
#include "race/race_values.h"

#include <functional>
#include <string>

class InputManager;
class Event;

// Racer type codes by selection index: Dido Rededo, Fire Force, Nuclear
// Falcon, Violet Speedster (the order of the showcase models).
inline constexpr int kRacerTypes[4] = {OBJECT_DIDO_REDEDO, OBJECT_FIRE_FORCE, OBJECT_NUCLEAR_FALCON,
                                       OBJECT_VIOLET_SPEEDSTER};

struct MenuContext {
    GameServices& services;
    InputManager& input;
    // The program-wide race values; the racer selection writes the racer
    // type (selectedRacer) and the laps to race (lapCount, kMinLaps..kMaxLaps).
    RaceValues& race;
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
