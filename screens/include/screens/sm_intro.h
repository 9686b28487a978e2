#pragma once
// SM_Intro: the intro screens (application state 1), shown one after the
// other, each for the wait time or until any key is released; then the
// sound "intro.wav" plays and the menu follows. Without screens it goes
// straight to the menu. It runs once per program run: Exit frees the list.
#include "core/state.h"

#include <string>
#include <vector>

class GameGraphics;
class GameSound;
class InputManager;
struct GrObject;

// Time each screen stays when app.asm gives 0 or less, milliseconds.
inline constexpr double kDefaultIntroWaitMs = 3000;
// Application state index of the menu.
inline constexpr int kMenuStateIndex = 2;

class SM_Intro : public State {
public:
    // screens: object files in display order; waitMs as read from app.asm.
    // graphics, sound and input outlive the state.
    SM_Intro(GameGraphics& graphics, GameSound& sound, const InputManager& input, std::vector<std::string> screens,
             double waitMs);

    // Shows the first screen (group 0); one that cannot be loaded shows the
    // box "FAILED: SM_Intro::Init()" naming the file.
    void Init() override;
    // Frees the screen list and destroys the screen shown.
    void Exit() override;
    // Adds the frame's time (FrameDeltaMs) until the wait time has passed or
    // a key is released, then shows the next screen; after the last returns
    // kMenuStateIndex.
    int Update() override;

    int ScreenIndex() const { return m_Index; }
    double WaitMs() const { return m_WaitMs; }

private:
    GameGraphics& m_Graphics;
    GameSound& m_Sound;
    const InputManager& m_Input;
    std::vector<std::string> m_Screens;
    double m_WaitMs;
    double m_ElapsedMs = 0;
    int m_Index = 0;
    GrObject* m_pCurrentScreen = nullptr;
};
