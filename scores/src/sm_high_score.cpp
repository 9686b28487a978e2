/*
 * Runs the high-score screen frame by frame. Init sets the screen from race.qualifies and loads
 * fonts, music and background; each Update adds the key timer's elapsed time and calls HandleKeys
 * once the repeat interval has passed, then draws either the entry screen or both tables. Entering
 * "END" adds the scores and clears race.qualifies, so the same screen then shows only the tables.
 * Exit must follow Init, as it removes the fonts and background Init created.
 */
#include "scores/sm_high_score.h"

#include "input/input_manager.h"
#include "input/key_codes.h"

#include <algorithm>

namespace {

constexpr const char* kMusic = "HighScore.mp3";
constexpr const char* kBackground = "data\\objects\\raceCompletebg.gob";
constexpr int kEndFont = 0;           // the game's first font, "Ariel" 12
constexpr int kTableLineStep = 36;    // pixels between table lines

// A blank counts as lying between Z and A: right from ' ' or 'Z' gives 'A', left from ' ' or 'A'
// gives 'Z'.
char LetterBefore(char c) { return c == ' ' || c == 'A' ? 'Z' : static_cast<char>(c - 1); }
char LetterAfter(char c) { return c == ' ' || c == 'Z' ? 'A' : static_cast<char>(c + 1); }

} // namespace

SM_HighScore::SM_HighScore(const GameServices& services, const InputManager& input, HighScores& scores,
                           FinishedRace& race, Timer::Clock clock)
    : m_Graphics(services.graphics), m_Sound(services.sound), m_Input(input), m_Scores(scores), m_Race(race),
      m_KeyTimer(clock)
{
}

void SM_HighScore::Init()
{
    m_Entering = m_Race.qualifies;
    m_KeyTimer.Update();
    m_AccumulatedMs = 0;
    m_RepeatIntervalMs = kRepeatStartMs;
    m_Cursor = 0;
    m_Initials = {' ', ' ', ' '};
    m_NextState = -1;
    if (!m_Sound.IsCurrentMusic(kMusic))
        m_Sound.LoadAudioFile(kMusic);
    m_EntryFont = m_Graphics.CreateFont("Ariel Black", 48);
    m_TableFont = m_Graphics.CreateFont("Courier", 48);
    m_Background = m_Graphics.LoadObject(kBackground, 0);
}

void SM_HighScore::Exit()
{
    // Removing a font moves the later ones down an index: the later goes first.
    const int first = std::min(m_EntryFont, m_TableFont), second = std::max(m_EntryFont, m_TableFont);
    // For fonts 3 and 4, removing 3 first would shift 4 down to 3, so 4 is removed first.
    m_Graphics.RemoveFont(second);
    m_Graphics.RemoveFont(first);
    m_EntryFont = m_TableFont = -1;
    m_Graphics.DestroyObject(m_Background);
}

int SM_HighScore::Update()
{
    m_KeyTimer.Update();
    m_AccumulatedMs += m_KeyTimer.elapsedMs;
    // The sum is only reset when a key acts, so once past the interval the keys are read every
    // frame until one is held.
    if (m_AccumulatedMs > m_RepeatIntervalMs)
        HandleKeys();
    if (m_Entering)
        DrawEntry();
    else
        DrawTables();
    return m_NextState;
}

void SM_HighScore::HandleKeys()
{
    if (!m_Entering) {
        // On the tables screen only Enter matters.
        if (m_Input.KeyDown(Key::Return))
            m_NextState = kMenuState;
        return;
    }

    if (m_Input.KeyDown(Key::Return)) {
        // Enter on a letter moves on; on "END" it adds the scores under the three initials and
        // ends entry.
        if (m_Cursor == 3) {
            m_Scores.AddScores(m_Race, m_Initials.data());
            m_Race.qualifies = false;
            m_Entering = false;
        } else {
            ++m_Cursor;
        }
        // Resetting the repeat keeps a held Enter from stepping more than once per 250 ms.
        m_AccumulatedMs = 0;
        m_RepeatIntervalMs = kRepeatStartMs;
    }
    const bool left = m_Input.KeyDown(Key::Left);
    const bool right = m_Input.KeyDown(Key::Right);
    // Both arrows held cancel out, 'C' going to 'B' and back, except a blank, which ends at 'A'.
    if (left && m_Cursor < 3)
        m_Initials[m_Cursor] = LetterBefore(m_Initials[m_Cursor]);
    if (right && m_Cursor < 3)
        m_Initials[m_Cursor] = LetterAfter(m_Initials[m_Cursor]);

    const bool backspace = m_Input.KeyDown(Key::Backspace);
    // Backspace at the first initial does nothing but still counts as held for the repeat.
    if (backspace && m_Cursor > 0)
        --m_Cursor;
    if (backspace || left || right) {
        // Held: act again sooner next time, down to the fastest repeat.
        m_AccumulatedMs = 0;
        // From 250 ms, fifteen repeats reach 100 ms, where the check stops it.
        if (m_RepeatIntervalMs > kRepeatFastestMs)
            m_RepeatIntervalMs -= kRepeatStepMs;
    } else {
        // Nothing held: the next key acts on the next frame, at the slow repeat.
        m_RepeatIntervalMs = kRepeatStartMs;
    }
}

void SM_HighScore::DrawEntry()
{
    const int w = m_Graphics.ScreenWidth(), h = m_Graphics.ScreenHeight();
    m_Graphics.DrawText(m_EntryFont, w / 2 - 130, h / 2 - 90, "Congratulations!");
    m_Graphics.DrawText(m_EntryFont, w / 2 - 140, h / 2 - 50, "Enter your initials:");
    m_Graphics.DrawText(m_EntryFont, w / 2 - 40, h / 2, std::string(m_Initials.begin(), m_Initials.end()));
    // Cursor 3 shows "END" in font 0; otherwise the underscore moves 30 px per initial: w/2-36,
    // w/2-6, w/2+24.
    if (m_Cursor == 3)
        m_Graphics.DrawText(kEndFont, w / 2 + 50, h / 2 + 30, "END");
    else
        m_Graphics.DrawText(m_EntryFont, w / 2 + 30 * m_Cursor - 36, h / 2 + 10, "_");
}

void SM_HighScore::DrawTables()
{
    const int w = m_Graphics.ScreenWidth(), h = m_Graphics.ScreenHeight();
    m_Graphics.DrawText(m_TableFont, w / 4 - 20, 3 * h / 4 + 100, "Press Enter to Continue");

    const int a = w / 3;
    const int top = h / 2 - 180;
    struct Column {
        const HighScoreTable& table;
        const char* title;
        int titleX;
        int lineX;      // x of a line = lineX - charWidth * its length
        int charWidth;
    } columns[] = {
        {m_Scores.topRaces, "Top Racers", a - 180, a, 18},
        {m_Scores.topLaps, "Top Laps", 2 * a - 60, 2 * a, 8},
    };
    for (const Column& column : columns) {
        m_Graphics.DrawText(m_TableFont, column.titleX, top, column.title);
        int y = top;
        for (int i = 0; i < kHighScoreEntries; ++i) {
            y += kTableLineStep;
            const std::string line = column.table.Line(i);
            // Lines are right-aligned on an estimated width: "ACE    00:06:00" has 15 characters,
            // so in Top Racers it starts 270 px left of a and in Top Laps 120 px left of 2a.
            const int x = column.lineX - column.charWidth * static_cast<int>(line.size());
            m_Graphics.DrawText(m_TableFont, x, y, line, column.table.Entry(i).isNew ? kTextYellow : kTextWhite);
        }
    }
}
