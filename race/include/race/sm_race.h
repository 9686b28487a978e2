#pragma once
// SM_Race: application state 3, one race.
//
// Init builds the race: the track "data\gob\race00.trk" with its tube and the
// thirty pickups, the player's racer and the three computer racers a quarter
// turn apart on the start line, the chase camera, the race music, the HUD,
// then resets the race manager. Update runs one race frame: the screen keys
// (F9, Esc), the player's keys and the computer drivers, the physics steps
// the frame owes (race time, not frame rate, moves the racers), the models
// and camera, the listener, then the race manager (countdown, laps, places,
// times, results). HandleEvent applies pickups, boost ends, explosions and
// respawns. Exit tears the race down; nothing of it survives into the next.
//
// A track that cannot be loaded or has no centre line, or a player's racer
// that cannot be made, is reported (message box naming the file) and the
// state returns to the menu on its first Update instead of racing.
#include "core/event_listener.h"
#include "core/state.h"
#include "game/ai_manager.h"
#include "game/game_services.h"
#include "game/object_database.h"
#include "game/object_factory.h"
#include "track/race_track.h"

#include <functional>
#include <string>

class InputManager;
class RaceManager;
class Racer;
struct RaceValues;

// Where SM_Race finds its track and racers, and what it builds with.
struct RaceOptions {
    // The race track (a data-file path).
    std::string trackFile = "data\\gob\\race00.trk";
    // Folder of the racer and pickup definition files.
    std::string objectsFolder = kObjectsFolder;
    // Builds the tube, its textures and light in the graphics library (the
    // track still in its z-up frame); BuildTrackGraphics unless set. Tests
    // without a graphics library pass a function that builds nothing.
    std::function<void(RaceTrack&)> buildTrackGraphics;
    // Seed of the pickup placement: the clock in seconds unless set.
    std::function<unsigned()> pickupSeed;
    // A computer driver takes the player's racer from the start and the keys
    // drive nothing (the demo race); the camera still follows that racer.
    bool computerDrivesPlayer = false;
};

class SM_Race : public State, public EventListener {
public:
    static constexpr int kStateIndex = 3;
    static constexpr int kMenuState = 2;
    static constexpr int kHighScoreState = 4;

    // Not owning: services, input, manager and values must outlive the state.
    SM_Race(GameServices& services, const InputManager& input, RaceManager& manager, RaceValues& values,
            RaceOptions options = RaceOptions{});
    ~SM_Race() override;

    void Init() override;
    void Exit() override;
    // The next state (4 high scores, 2 menu) or -1 to stay.
    int Update() override;
    void HandleEvent(const Event& event) override;

    // What tests and the program may look at during a race.
    ObjectDatabase& Database() { return m_Database; }
    RaceTrack& Track() { return m_Track; }
    AIManager& Drivers() { return m_AIManager; }
    // Init built a race that can run.
    bool Ready() const { return m_Ready; }

    // Start angle round the tube of a racer type, radians (0 for others).
    static double StartAngle(int racerType);

private:
    // Creates a racer of `type`, puts it on the start line and registers it;
    // the registered racer or null.
    Racer* AddRacer(int type, bool player, double startHover);
    // Shows the help overlay, which pauses the race, when the window has
    // just lost the keyboard focus in a race the player drives.
    void PauseWhenTheWindowLosesFocus();
    // One frame of the simulation: the steps owed, then models and camera.
    void Simulate();
    void UpdateListener();
    Racer* RacerAt(int id);
    void Refuse(const std::string& message);

    GameServices& m_Services;
    const InputManager& m_Input;
    RaceManager& m_Manager;
    RaceValues& m_Values;
    RaceOptions m_Options;

    RaceTrack m_Track;
    AIManager m_AIManager;
    ObjectFactory m_Factory;
    ObjectDatabase m_Database; // after the drivers: its objects remove their agents when they die
    bool m_Ready = false;   // the race was built and runs
    bool m_Running = false; // between Init and Exit
};
