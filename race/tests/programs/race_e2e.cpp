// A whole race as the game runs it, with a scripted player: the real state
// machine, graphics library, input manager (keys pushed as window events, so
// they travel through the event pump like a person's), physics and sound.
//
// Run in a folder holding a `data` folder: a one-lap race with the fourth
// racer selection (Fire Force), Up held from the countdown to the finish;
// the results; Esc; the initials "AZB" entered with the arrow keys and
// Enter; the tables; Enter. The score tables are written when the program
// ends, as the game does.
//
// Usage: race_e2e OUTPUT_FOLDER — screenshots countdown.png, race.png,
// results.png, tables.png and the texts of those frames (*.txt, one
// "x y text" line each) go there. Exit status 0 when every step was reached.
#include "core/event_listener.h"
#include "core/event_system.h"
#include "core/state_machine.h"
#include "core/timer.h"
#include "editor/input_script.h"
#include "game/game_random.h"
#include "game/gr_game_graphics.h"
#include "game/object_types.h"
#include "game/sound_manager_game_sound.h"
#include "graphics/gr.h"
#include "input/input_manager.h"
#include "physics/physics_manager.h"
#include "platform/event_pump.h"
#include "race/race_manager.h"
#include "race/race_values.h"
#include "race/sm_race.h"
#include "scores/sm_high_score.h"
#include "sound/sound_manager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr double kGiveUpSeconds = 300.0;

// The graphics library, with every text a frame queues kept for the log.
class LoggingGraphics : public GrGameGraphics {
public:
    void DrawText(int font, int x, int y, const std::string& text, uint32_t color) override
    {
        frameTexts.push_back(std::to_string(x) + " " + std::to_string(y) + " " + text);
        GrGameGraphics::DrawText(font, x, y, text, color);
    }
    std::vector<std::string> frameTexts; // this frame's, cleared by the loop
};

// State 1: what the menu does when the player starts a race.
class StartRace : public State {
public:
    StartRace(RaceValues& values) : m_Values(values) {}
    void Init() override {}
    void Exit() override {}
    int Update() override
    {
        m_Values.selectedRacer = OBJECT_FIRE_FORCE;
        m_Values.lapCount = 1;
        if (EventSystem* events = EventSystem::Acquire())
            events->Broadcast(Event(EVENT_RACE_START));
        EventSystem::Release();
        return SM_Race::kStateIndex;
    }

private:
    RaceValues& m_Values;
};

// State 2, the menu: the run is over when the player gets back to it.
class BackAtMenu : public State {
public:
    void Init() override { reached = true; }
    void Exit() override {}
    int Update() override { return -1; }
    bool reached = false;
};

// The race clock line is shown from EVENT_RACE_START to EVENT_RACE_END.
struct RaceClockSwitch : EventListener {
    void HandleEvent(const Event& event) override
    {
        if (event.type == EVENT_RACE_START)
            shown = true;
        else if (event.type == EVENT_RACE_END)
            shown = false;
    }
    bool shown = false;
};

// A player at the keyboard: keys held for a while and let go, as a person
// does, each pushed into the window system's queue as scripted input.
class Player {
public:
    void Push(const std::string& line)
    {
        InputScript script;
        if (script.Parse(line))
            script.PushEvents(0);
    }
    void Hold(const char* key) { Push(std::string("hold ") + key); }
    void Let(const char* key) { Push(std::string("let ") + key); }
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t)
{
    return std::chrono::duration<double>(Clock::now() - t).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: race_e2e OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string out = argv[1];
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);

    if (GrInitialize("Vellomar", kWidth, kHeight, 32, false) != 0)
        return 3;
    GrSetTextureRoot("data\\images\\");
    LoggingGraphics graphics;
    graphics.CreateFont("Ariel", 12);
    graphics.CreateFont("Ariel Black", 36);
    EventSystem::Acquire();
    InputManager* input = InputManager::Acquire();
    input->InputInit(GrWindowHandle(), GrInstanceHandle());
    PhysicsManager::Acquire();
    SoundManager* soundManager = SoundManager::Acquire();
    soundManager->Init(GrWindowHandle());
    for (const char* effect : {"intro.wav", "engine_speed_loop.wav", "engine_idle_loop.wav", "collide_sphere.wav"})
        soundManager->LoadAudioFile(effect);

    bool ok = true;
    {
        SoundManagerGameSound sound(soundManager);
        SeededRandom random(static_cast<unsigned>(std::time(nullptr)));
        GameServices services{graphics, sound, random};
        RaceValues values;
        RaceManager raceManager(graphics, values, random);
        RaceClockSwitch raceClock;
        StateMachine machine;
        machine.Add(std::make_unique<StartRace>(values));
        auto menu = std::make_unique<BackAtMenu>();
        BackAtMenu* menuState = menu.get();
        machine.Add(std::move(menu));
        machine.Add(std::make_unique<SM_Race>(services, *input, raceManager, values));
        auto highScores = std::make_unique<SM_HighScore>(services, *input, raceManager.Scores(),
                                                         raceManager.LatestRace());
        SM_HighScore* highScoreState = highScores.get();
        machine.Add(std::move(highScores));

        Player player;
        const Clock::time_point start = Clock::now();
        Clock::time_point phaseStart = start;
        int phase = 0;
        // The initials: Right (A), Enter, Left (Z), Enter, Right twice (B),
        // Enter, then Enter on "END".
        const std::vector<const char*> initialsKeys = {"Right", "Return", "Left", "Return", "Right",
                                                       "Right", "Return", "Return"};
        size_t nextKey = 0;
        bool keyDown = false;
        auto snapshot = [&](const char* name) {
            GrSaveScreenshot((out + "/" + name + ".png").c_str());
            std::ofstream texts(out + "/" + name + ".txt");
            for (const std::string& line : graphics.frameTexts)
                texts << line << "\n";
            std::printf("%s after %.1f s\n", name, SecondsSince(start));
        };
        auto nextPhase = [&] {
            ++phase;
            phaseStart = Clock::now();
        };

        while (!menuState->reached) {
            if (SecondsSince(start) > kGiveUpSeconds) {
                std::fprintf(stderr, "race_e2e: stuck in step %d\n", phase);
                ok = false;
                break;
            }
            // The player looks at the frame just drawn and acts.
            const int current = machine.CurrentIndex();
            switch (phase) {
            case 0: // the countdown is on screen: thrust held from now on
                if (current == SM_Race::kStateIndex && raceManager.countdown < 3500.0) {
                    snapshot("countdown");
                    player.Hold("Up");
                    nextPhase();
                }
                break;
            case 1:
                if (raceManager.raceTime > 4000.0) {
                    snapshot("race");
                    nextPhase();
                }
                break;
            case 2:
                if (values.raceOver && SecondsSince(phaseStart) > 0.0) {
                    nextPhase();
                }
                break;
            case 3: // the results stay up a moment before the player lets go
                if (SecondsSince(phaseStart) > 1.0) {
                    snapshot("results");
                    player.Let("Up");
                    player.Hold("Escape");
                    nextPhase();
                }
                break;
            case 4:
                if (SecondsSince(phaseStart) > 0.15) {
                    player.Let("Escape");
                    nextPhase();
                }
                break;
            case 5: // initials: each key held about 0.1 s, then a pause
                if (current != SM_HighScore::kStateIndex) {
                    if (SecondsSince(phaseStart) > 2.0) {
                        std::fprintf(stderr, "race_e2e: Esc did not lead to the high scores\n");
                        ok = false;
                        menuState->reached = true;
                    }
                    break;
                }
                if (!keyDown && SecondsSince(phaseStart) > 0.4) {
                    player.Hold(initialsKeys[nextKey]);
                    keyDown = true;
                    phaseStart = Clock::now();
                } else if (keyDown && SecondsSince(phaseStart) > 0.1) {
                    player.Let(initialsKeys[nextKey]);
                    keyDown = false;
                    phaseStart = Clock::now();
                    if (++nextKey == initialsKeys.size())
                        nextPhase();
                }
                break;
            case 6: // the tables
                if (!highScoreState->Entering() && SecondsSince(phaseStart) > 1.0) {
                    snapshot("tables");
                    player.Hold("Return");
                    nextPhase();
                }
                break;
            case 7:
                if (SecondsSince(phaseStart) > 0.4) {
                    player.Let("Return");
                    nextPhase();
                }
                break;
            default:
                break;
            }

            if (!PumpEvents())
                break;
            input->InputUpdate();
            FrameTimer.Update();
            graphics.frameTexts.clear();
            machine.Update();
            // The race clock line goes with this frame's other texts.
            if (raceClock.shown)
                raceManager.DrawRaceClock();
            GrRenderFrame(values.raceView);
        }
        ok = ok && phase >= 7; // Enter held on the tables returns to the menu
        machine.Reset();
    } // the race manager writes the score tables here

    SoundManager::Release();
    PhysicsManager::Release();
    InputManager::Release();
    EventSystem::Release();
    GrShutdown();
    std::printf("race_e2e: %s\n", ok ? "done" : "FAILED");
    return ok ? 0 : 1;
}
