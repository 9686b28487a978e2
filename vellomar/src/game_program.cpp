#include "game_program.h"

#include "core/app_config.h"
#include "core/event_system.h"
#include "core/timer.h"
#include "graphics/gr.h"
#include "input/input_manager.h"
#include "physics/physics_constants.h"
#include "physics/physics_manager.h"
#include "race/raceable_track.h"
#include "race/sm_race.h"
#include "scores/sm_high_score.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"
#include "screens/game_application.h"
#include "screens/sm_intro.h"
#include "screens/sm_menu.h"
#include "sound/sound_manager.h"
#include "track/race_track.h"

#include <ctime>
#include <string>

namespace {

// The largest window side the window system makes, in pixels.
constexpr int kMaxWindowSide = 16384;

bool UsableWindowSize(int width, int height)
{
    return width >= 1 && height >= 1 && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

} // namespace

GameProgram::GameProgram()
    : m_Random(static_cast<unsigned>(std::time(nullptr))), m_RaceManager(m_Graphics, m_RaceValues, m_Random)
{
}

GameProgram::~GameProgram() { Shutdown(); }

int GameProgram::Run()
{
    if (!EventSystem::Acquire())
        return -1;
    GameApplication* application = GameApplication::Acquire();
    m_pApplication = application;
    if (!application) {
        ShowMessageBox("Error", "Cannot Init Game Application");
        EventSystem::Release();
        return -1;
    }
    if (!Initialise()) {
        ShowMessageBox("Error", "Cannot Create Game");
        Shutdown();
        m_pApplication = nullptr;
        GameApplication::Release();
        EventSystem::Release();
        return -1;
    }
    // The quit flag is tested before every turn, so a quit raised during a
    // frame ends the loop before any further event or frame.
    while (!application->QuitRequested() && PumpEvents())
        RunFrame();
    Shutdown();
    m_pApplication = nullptr;
    GameApplication::Release();
    EventSystem::Release();
    return 0;
}

bool GameProgram::Initialise()
{
    m_Settings = ReadGameSettings(kGameSettingsFile);
    if (!m_Settings.opened)
        ShowMessageBox("Could not open stconfig.cfg", "ERROR");
    else if (!m_Settings.problem.empty())
        ShowMessageBox(("stconfig.cfg: " + m_Settings.problem + "; the settings not read keep their defaults").c_str(),
                       "ERROR");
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

    m_pSound = SoundManager::Acquire();
    if (!m_pSound)
        return false;
    m_pSound->Init(GrWindowHandle()); // without a sound device the game runs silently
    for (const char* effect : kPreloadedEffects)
        m_pSound->LoadAudioFile(effect);
    m_pSound->SetMusicVolume(m_Settings.musicVolume);
    m_pSound->SetSoundVolume(m_Settings.soundVolume);

    m_GameSound.emplace(m_pSound);
    m_Services.emplace(GameServices{m_Graphics, *m_GameSound, m_Random});
    HighScores& scores = m_RaceManager.Scores();
    auto scoreLine = [&scores](bool races, int index) {
        return races ? scores.topRaces.Line(index) : scores.topLaps.Line(index);
    };
    m_MenuContext.emplace(MenuContext{*m_Services, *m_pInput, m_RaceValues, m_DisplayFont, scoreLine,
                                      [] { return RaceTrackUsable(); }, Timer::SteadyClockNs});
    BuildStates();
    return true;
}

void GameProgram::BuildStates()
{
    AppConfig config;
    ReadAppConfig(config, kAppConfigFile);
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
    m_pSound->HandleMusicEvents(0);
    GrRenderFrame(m_RaceValues.raceView);
    m_Screenshots.AfterFrame(m_pInput->KeyReleased(kScreenshotKey));
    // Queued after the frame is drawn, so it shows with the next one.
    if (m_pApplication && m_pApplication->RaceClockShown())
        m_RaceManager.DrawRaceClock();
}

void GameProgram::Shutdown()
{
    if (m_pInput)
        InputManager::Release();
    m_pInput = nullptr;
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
    if (!track.Load(trackFile, &whyNot))
        whyNot = "The race track cannot be read (" + whyNot + ")";
    else if (const std::string problem = WhyTrackCannotBeRaced(track); !problem.empty())
        whyNot = "The race track cannot be raced on: " + problem;
    if (whyNot.empty())
        return true;
    ShowMessageBox((whyNot + "\n" + trackFile).c_str(), "ERROR");
    return false;
}
