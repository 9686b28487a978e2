#pragma once
// GameProgram: Vellomar from start-up to shut-down. It holds the program's
// state (the application state machine, the race choices, the seams the
// screens draw and play through) and runs, in their fixed order:
//
// Start-up: event system, GameApplication, then game initialisation —
//   settings (data\cfg\stconfig.cfg), window and device ("Vellomar"),
//   texture root, input manager, font 0 "Ariel" 12, font 1 "Ariel Black" 36,
//   physics manager (step 1/60 s, mode 1), sound manager, the four effects,
//   music and effect volumes, the states of data\cfg\app.asm:
//   0 NullState, 1 SM_Intro, 2 SM_Menu, 3 SM_Race, 4 SM_HighScore.
// Frame: input, frame timer, state machine, music events, render, the
//   screenshot key (F11) with its notice, and the race clock line while a
//   race runs.
// Shut-down: input manager, state machine reset, physics manager, sound
//   manager, graphics library.
#include "core/game_settings.h"
#include "core/state_machine.h"
#include "game/game_random.h"
#include "game/gr_game_graphics.h"
#include "game/sound_manager_game_sound.h"
#include "graphics/screenshots.h"
#include "input/key_codes.h"
#include "race/race_manager.h"
#include "race/race_values.h"
#include "screens/menu_context.h"

#include <optional>

class GameApplication;
class InputManager;
class SoundManager;

// The sound effects loaded at start-up, under data\sound\.
inline constexpr const char* kPreloadedEffects[4] = {"intro.wav", "engine_speed_loop.wav", "engine_idle_loop.wav",
                                                     "collide_sphere.wav"};
// Saves the frame shown into screenshots/, on every screen (a key none of
// the screens uses; the intro's "any key" counts it like every other).
inline constexpr int kScreenshotKey = Key::F11;
// The race track the menu checks before a race starts.
inline constexpr const char* kRaceTrackFile = "data\\gob\\race00.trk";

class GameProgram {
public:
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    // The race manager is made here: it reads the score files
    // (data\topRaces.txt, data\topLaps.txt) and writes them back when the
    // program object ends.
    GameProgram();

    // The entry point after the error stream is redirected: start-up, the
    // main loop until a quit is requested or the window closes, shut-down.
    // Returns 0, or -1 when start-up fails (after the box "Cannot Init Game
    // Application" or "Cannot Create Game").
    int Run();

    // Game initialisation (above). false when the window, the device or a
    // manager cannot be had; the caller then shows "Cannot Create Game" and
    // runs Shutdown. A missing stconfig.cfg is told and the defaults used;
    // so is a damaged one (what was read before the damage is kept), and
    // a window size that cannot be made (a side below 1 or above 16384
    // pixels), which then gives way to 800 x 600.
    bool Initialise();
    // One frame (above).
    void RunFrame();
    // Releases what Initialise acquired, in the shut-down order; safe after a
    // partial Initialise and when called twice.
    void Shutdown();

    const GameSettings& Settings() const { return m_Settings; }
    const StateMachine& States() const { return m_States; }
    int SmallFont() const { return m_SmallFont; }
    int DisplayFont() const { return m_DisplayFont; }

private:
    void BuildStates();

    // Declared in the order they are built: the seams and the race values
    // first, then the race manager, then the states that use them all.
    GrGameGraphics m_Graphics;
    SeededRandom m_Random;
    RaceValues m_RaceValues;
    RaceManager m_RaceManager;
    StateMachine m_States; // the application states
    GameSettings m_Settings;
    int m_SmallFont = -1;
    int m_DisplayFont = -1;

    GameApplication* m_pApplication = nullptr; // acquired by Run
    InputManager* m_pInput = nullptr;
    SoundManager* m_pSound = nullptr;
    bool m_PhysicsAcquired = false;
    bool m_GraphicsOpen = false;

    std::optional<SoundManagerGameSound> m_GameSound;
    std::optional<GameServices> m_Services;
    std::optional<MenuContext> m_MenuContext;
    // Its notice is drawn in font 0 (the small font).
    Screenshots m_Screenshots{
        [this](int x, int y, const std::string& text) { m_Graphics.DrawText(m_SmallFont, x, y, text, kTextWhite); }};
};

// Checks that the race track can be raced on: it loads and passes
// WhyTrackCannotBeRaced (race/raceable_track.h). Otherwise shows a message naming
// the file and the reason, and returns false.
bool RaceTrackUsable(const char* trackFile = kRaceTrackFile);
