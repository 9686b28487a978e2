/*
 * Runs the game or a scripted demo race. Initialise opens graphics, input, physics and sound, and
 * builds the services and menu context. It builds the intro, menu, race and high-score states only
 * when the program is not a demo. RunFrame drives those states. StartDemo, RunDemoFrame and
 * FinishDemo drive a demo race instead, and need Initialise to have succeeded first. Run wraps the
 * whole life with the event system and application acquisitions. Shutdown releases only what was
 * acquired and clears its flags, so calling it again, as the destructor does, releases nothing
 * twice.
 */
#include "game_program.h"

#include "core/app_config.h"
#include "core/event.h"
#include "core/event_system.h"
#include "core/timer.h"
#include "graphics/gr.h"
#include "input/input_manager.h"
#include "physics/physics_constants.h"
#include "physics/physics_manager.h"
#include "race/raceable_track.h"
#include "race/sm_race.h"
#include "scores/sm_high_score.h"
#include "scores/time_format.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"
#include "screens/game_application.h"
#include "screens/sm_intro.h"
#include "screens/sm_menu.h"
#include "sound/sound_manager.h"
#include "track/race_track.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace {

// The largest window side the window system makes, in pixels.
constexpr int kMaxWindowSide = 16384;

// For example, 0 x 600 and 20000 x 600 are refused, and 1 x 16384 is accepted.
bool UsableWindowSize(int width, int height)
{
    return width >= 1 && height >= 1 && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

} // namespace

// m_RaceManager's initialiser reads m_Demo, so m_Demo must be declared before it. A demo gets
// empty score file names and the demo clock, while a normal game gets default score files and the
// steady clock.
GameProgram::GameProgram(std::optional<DemoOptions> demo)
    : m_Demo(std::move(demo)), m_Random(static_cast<unsigned>(std::time(nullptr))),
      m_RaceManager(m_Graphics, m_RaceValues, m_Random, m_Demo ? RaceScoreFiles{"", ""} : RaceScoreFiles{},
                    m_Demo ? DemoRace::ClockNs : Timer::SteadyClockNs)
{
}

GameProgram::~GameProgram() { Shutdown(); }

int GameProgram::Run()
{
    // Without the event system, Run fails before any window is opened.
    if (!EventSystem::Acquire())
        return -1;
    GameApplication* application = GameApplication::Acquire();
    m_pApplication = application;
    if (!application) {
        ShowMessageBox("Error", "Cannot Init Game Application");
        EventSystem::Release();
        return -1;
    }
    // Initialise may fail partway, so Shutdown releases whatever it had acquired before the
    // application and event system are released.
    if (!Initialise()) {
        ShowMessageBox("Error", "Cannot Create Game");
        Shutdown();
        m_pApplication = nullptr;
        GameApplication::Release();
        EventSystem::Release();
        return -1;
    }
    int status = 0;
    if (m_Demo)
        status = RunDemo();
    else
        // The quit flag is tested before every turn, so a quit raised during
        // a frame ends the loop before any further event or frame.
        while (!application->QuitRequested() && PumpEvents())
            RunFrame();
    Shutdown();
    m_pApplication = nullptr;
    GameApplication::Release();
    EventSystem::Release();
    return status;
}

int GameProgram::RunDemo()
{
    if (!StartDemo())
        return 1;
    // The loop stops on a quit request, on the event pump ending, or when the demo race reports
    // that it is over.
    while (!m_pApplication->QuitRequested() && PumpEvents() && RunDemoFrame()) {
    }
    for (const std::string& line : FinishDemo())
        std::printf("%s\n", line.c_str());
    std::printf("OpenGL errors: %d\n", m_GlErrors);
    std::fflush(stdout);
    return 0;
}

bool GameProgram::StartDemo()
{
    // StartDemo refuses a non-demo program, a program not yet initialised (m_Services is unset)
    // and a second start while a race runs.
    if (!m_Demo || !m_Services || m_DemoRace)
        return false;
    // Resets the lap count so each new demo race logs its laps from the first.
    m_DemoLapsTold = 0;
    m_DemoRace.emplace(*m_Services, *m_pInput, m_RaceManager, m_RaceValues, *m_Demo);
    BroadcastEvent(Event(EVENT_RACE_START)); // shows the race clock line, as a race from the menu does
    // Counts OpenGL errors raised during set-up, so they are not blamed on the first frame.
    m_GlErrors += GrTakeErrorCount();
    return m_DemoRace->Start();
}

bool GameProgram::RunDemoFrame()
{
    if (!m_DemoRace)
        return false;
    m_pInput->InputUpdate();
    FrameTimer.Update();
    const bool goesOn = m_DemoRace->Frame();
    DrawFrame();
    m_GlErrors += GrTakeErrorCount();
    // The log shows how far a long demo (a soak run) has come.
    if (const int laps = m_DemoRace->FollowedLaps(); laps > m_DemoLapsTold) {
        m_DemoLapsTold = laps;
        std::fprintf(stderr, "Demo: lap %d done at %s of race clock\n", laps,
                     FormatTime(m_DemoRace->ElapsedMs(), true).c_str());
        std::fflush(stderr);
    }
    return goesOn;
}

std::vector<std::string> GameProgram::FinishDemo()
{
    if (!m_DemoRace)
        return {};
    // The results are taken before reset destroys the race that holds them.
    std::vector<std::string> lines = m_DemoRace->ResultLines();
    m_DemoRace.reset();
    return lines;
}

bool GameProgram::Initialise()
{
    // Unreadable or faulty settings are reported, but the game still starts, using defaults.
    m_Settings = ReadGameSettings(kGameSettingsFile);
    if (!m_Settings.opened)
        ShowMessageBox("Could not open stconfig.cfg", "ERROR");
    else if (!m_Settings.problem.empty())
        ShowMessageBox(("stconfig.cfg: " + m_Settings.problem + "; the settings not read keep their defaults").c_str(),
                       "ERROR");
    // For example, a Screen_Width of 0 is reported, and both sides are replaced by the defaults.
    if (!UsableWindowSize(m_Settings.screenWidth, m_Settings.screenHeight)) {
        const GameSettings defaults;
        const std::string told = "stconfig.cfg: Screen_Width " + std::to_string(m_Settings.screenWidth) +
                                 " x Screen_Height " + std::to_string(m_Settings.screenHeight) +
                                 " is not a window size that can be made; " + std::to_string(defaults.screenWidth) +
                                 " x " + std::to_string(defaults.screenHeight) + " is used";
        ShowMessageBox(told.c_str(), "ERROR");
        m_Settings.screenWidth = defaults.screenWidth;
        m_Settings.screenHeight = defaults.screenHeight;
    }

    // If graphics fail, Initialise returns false before anything else is acquired.
    if (GrInitialize("Vellomar", m_Settings.screenWidth, m_Settings.screenHeight, m_Settings.colorDepth,
                     m_Settings.fullScreen) < 0)
        return false;
    m_GraphicsOpen = true;
    GrSetTextureRoot("data\\images\\");

    m_pInput = InputManager::Acquire();
    if (!m_pInput || !m_pInput->InputInit(GrWindowHandle(), GrInstanceHandle()))
        return false;
    m_pInput->SetPadButtonsAsKeys(true); // a pad drives the race and works the screens
    m_SmallFont = GrCreateFont("Ariel", 12);
    m_DisplayFont = GrCreateFont("Ariel Black", 36);
    m_RaceManager.displayFont = m_DisplayFont;

    if (!PhysicsManager::Acquire())
        return false;
    m_PhysicsAcquired = true;
    PhysicsSettings* physics = PhysicsManager::Settings();
    physics->integrationStep = kPhysicsStep;
    physics->mode = 1;

    // The result of Init is not checked, and sound is then simply absent.
    m_pSound = SoundManager::Acquire();
    if (!m_pSound)
        return false;
    m_pSound->Init(GrWindowHandle()); // without a sound device the game runs silently
    for (const char* effect : kPreloadedEffects)
        m_pSound->LoadAudioFile(effect);
    m_pSound->SetMusicVolume(m_Settings.musicVolume);
    m_pSound->SetSoundVolume(m_Settings.soundVolume);

    m_GameSound.emplace(m_pSound);
    // Services and the menu context hold references to the graphics, game sound and random
    // generator, so they are made only after those exist.
    m_Services.emplace(GameServices{m_Graphics, *m_GameSound, m_Random});
    HighScores& scores = m_RaceManager.Scores();
    // The lambda keeps a reference to the scores inside m_RaceManager, which lives as long as the
    // menu context that calls it.
    auto scoreLine = [&scores](bool races, int index) {
        return races ? scores.topRaces.Line(index) : scores.topLaps.Line(index);
    };
    m_MenuContext.emplace(MenuContext{*m_Services, *m_pInput, m_RaceValues, m_DisplayFont, scoreLine,
                                      [] { return RaceTrackUsable(); }, Timer::SteadyClockNs});
    if (!m_Demo)
        BuildStates();
    return true;
}

void GameProgram::BuildStates()
{
    AppConfig config;
    ReadAppConfig(config, kAppConfigFile);
    // States are stored in the order added, which gives each one its place in m_States.
    m_States.Add(std::make_unique<SM_Intro>(m_Graphics, *m_GameSound, *m_pInput, config.screens,
                                            static_cast<double>(config.waitTimeMs)));
    m_States.Add(std::make_unique<SM_Menu>(*m_MenuContext));
    m_States.Add(std::make_unique<SM_Race>(*m_Services, *m_pInput, m_RaceManager, m_RaceValues));
    m_States.Add(std::make_unique<SM_HighScore>(*m_Services, *m_pInput, m_RaceManager.Scores(),
                                                m_RaceManager.LatestRace()));
}

void GameProgram::RunFrame()
{
    m_pInput->InputUpdate();
    FrameTimer.Update();
    m_States.Update();
    DrawFrame();
}

void GameProgram::DrawFrame()
{
    // Music events are handled before the frame is drawn.
    m_pSound->HandleMusicEvents(0);
    GrRenderFrame(m_RaceValues.raceView);
    m_Screenshots.AfterFrame(m_pInput->KeyReleased(kScreenshotKey));
    // Queued after the frame is drawn, so it shows with the next one.
    if (m_pApplication && m_pApplication->RaceClockShown())
        m_RaceManager.DrawRaceClock();
}

void GameProgram::Shutdown()
{
    m_DemoRace.reset(); // a demo race still running ends before the managers it uses
    if (m_pInput)
        InputManager::Release();
    m_pInput = nullptr;
    // States are reset before physics, sound and graphics go, since the states may use them.
    // Graphics are shut last.
    m_States.Reset();
    if (m_PhysicsAcquired)
        PhysicsManager::Release();
    m_PhysicsAcquired = false;
    if (m_pSound)
        SoundManager::Release();
    m_pSound = nullptr;
    if (m_GraphicsOpen)
        GrShutdown();
    m_GraphicsOpen = false;
}

bool RaceTrackUsable(const char* trackFile)
{
    RaceTrack track;
    std::string whyNot;
    // A track that fails to load, or loads but cannot be raced, produces a message naming the
    // reason and the file, and the function returns false.
    if (!track.Load(trackFile, &whyNot))
        whyNot = "The race track cannot be read (" + whyNot + ")";
    else if (const std::string problem = WhyTrackCannotBeRaced(track); !problem.empty())
        whyNot = "The race track cannot be raced on: " + problem;
    if (whyNot.empty())
        return true;
    ShowMessageBox((whyNot + "\n" + trackFile).c_str(), "ERROR");
    return false;
}
