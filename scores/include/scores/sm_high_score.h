#pragma once
// SM_HighScore: application state 4. A player whose race qualifies enters
// three initials (arrow keys step the letter, Enter moves on, Backspace back;
// "END" then Enter adds the scores); then both tables are shown, new
// entries in yellow, until Enter returns to the menu (state 2).
//
// Keys act while held, at a repeat interval that starts at 250 ms and
// shortens by 10 ms on every repeat of a held arrow or Backspace down to
// 100 ms; a check with none of them held restores 250 ms.
#include "core/state.h"
#include "core/timer.h"
#include "game/game_services.h"
#include "scores/finished_race.h"
#include "scores/high_scores.h"

#include <array>

class InputManager;

class SM_HighScore : public State {
public:
    // Application state index of this screen and of the menu it returns to.
    static constexpr int kStateIndex = 4;
    static constexpr int kMenuState = 2;
    // Key repeat, milliseconds.
    static constexpr double kRepeatStartMs = 250, kRepeatStepMs = 10, kRepeatFastestMs = 100;

    // Not owning: services, input, scores and race must outlive the state.
    // race is read at Init (qualifies) and when the scores are added, which
    // clears race.qualifies. clock drives the key timer (tests pass their own).
    SM_HighScore(const GameServices& services, const InputManager& input, HighScores& scores, FinishedRace& race,
                 Timer::Clock clock = Timer::SteadyClockNs);

    // Starts entry when race.qualifies; fonts, music "HighScore.mp3" (unless it
    // already plays) and the background.
    void Init() override;
    // Removes the fonts and the background.
    void Exit() override;
    // One frame: the keys when the repeat interval has passed, then the
    // entry screen or the tables. Returns kMenuState once Enter leaves, else -1.
    int Update() override;

    // What a test may look at.
    bool Entering() const { return m_Entering; }
    int Cursor() const { return m_Cursor; }
    const std::array<char, 3>& Initials() const { return m_Initials; }
    double RepeatIntervalMs() const { return m_RepeatIntervalMs; }

private:
    void HandleKeys();
    void DrawEntry();
    void DrawTables();

    GameGraphics& m_Graphics;
    GameSound& m_Sound;
    const InputManager& m_Input;
    HighScores& m_Scores;
    FinishedRace& m_Race;

    int m_NextState = -1;
    int m_Cursor = 0;                  // 0-2: the initial being set; 3: "END"
    std::array<char, 3> m_Initials{' ', ' ', ' '};
    int m_EntryFont = -1;
    int m_TableFont = -1;
    Timer m_KeyTimer;
    double m_AccumulatedMs = 0;        // since the last key action
    double m_RepeatIntervalMs = kRepeatStartMs;
    bool m_Entering = false;
    GrObject* m_Background = nullptr;
};
