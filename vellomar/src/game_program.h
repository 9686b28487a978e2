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
//
// A demo program (Vellomar --demo) starts the same way but builds none of
// the application states: it runs one DemoRace (race/demo_race.h) at once,
// with the score tables in memory only, then prints the results.
#include "core/game_settings.h"
#include "core/state_machine.h"
#include "game/game_random.h"
#include "game/gr_game_graphics.h"
#include "game/sound_manager_game_sound.h"
#include "graphics/screenshots.h"
#include "input/key_codes.h"
#include "race/demo_race.h"
#include "race/race_manager.h"
#include "race/race_values.h"
#include "screens/menu_context.h"

#include <optional>
#include <string>
#include <vector>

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
    // program object ends. With demo options the program runs a demo race
    // instead, and the score files are neither read nor written.
    explicit GameProgram(std::optional<DemoOptions> demo = std::nullopt);

    // The entry point after the error stream is redirected: start-up, the
    // main loop until a quit is requested or the window closes, shut-down.
    // Returns 0, or -1 when start-up fails (after the box "Cannot Init Game
    // Application" or "Cannot Create Game").
    // A demo program runs the demo race until it ends (or the window closes),
    // then prints to stdout one result line per racer (DemoRace::ResultLines)
    // and "OpenGL errors: N", the errors OpenGL raised over the whole run
    // (read after every frame). It returns 1 when the race cannot be built.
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
    // Releases what Initialise acquired, in the shut-down order (a demo race
    // still running is torn down first); safe after a partial Initialise and
    // when called twice.
    void Shutdown();

    // Demo programs, after Initialise: StartDemo builds the demo race (false
    // when it cannot be raced; it has told why). RunDemoFrame runs one frame
    // of it (input, frame timer, the race frame, music, render, race clock
    // line, then the OpenGL error check; each lap the followed racer
    // completes is told on stderr with the race clock) and returns false
    // once the demo is over. FinishDemo tears the race down and returns its result lines.
    bool StartDemo();
    bool RunDemoFrame();
    std::vector<std::string> FinishDemo();
    // OpenGL errors read after the demo's frames so far.
    int GlErrorCount() const { return m_GlErrors; }

    const GameSettings& Settings() const { return m_Settings; }
    const StateMachine& States() const { return m_States; }
    int SmallFont() const { return m_SmallFont; }
    int DisplayFont() const { return m_DisplayFont; }

private:
    void BuildStates();
    // The frame's second half: music events, render, the race clock line.
    void DrawFrame();
    // The demo race from start to results (see Run).
    int RunDemo();

    // Declared in the order they are built: the seams and the race values
    // first, then the race manager, then the states that use them all.
    std::optional<DemoOptions> m_Demo;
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
    std::optional<DemoRace> m_DemoRace; // between StartDemo and FinishDemo
    int m_GlErrors = 0;
    int m_DemoLapsTold = 0;
};

// Checks that the race track can be raced on: it loads and passes
// WhyTrackCannotBeRaced (race/raceable_track.h). Otherwise shows a message naming
// the file and the reason, and returns false.
bool RaceTrackUsable(const char* trackFile = kRaceTrackFile);
