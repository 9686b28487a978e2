/*
 * Shows a list of intro screens one after another, each until its wait time has passed or any key
 * is released, then plays "intro.wav" and returns the menu state index. Init loads the first
 * screen and fills in the default wait, and each Update either counts frame time or loads the next
 * screen in place of the current one. Exit destroys whatever screen is still loaded.
 */
#include "screens/sm_intro.h"

#include "core/timer.h"
#include "game/game_graphics.h"
#include "game/game_sound.h"
#include "input/input_manager.h"
#include "screens/menu_objects.h"

SM_Intro::SM_Intro(GameGraphics& graphics, GameSound& sound, const InputManager& input,
                   std::vector<std::string> screens, double waitMs)
    : m_Graphics(graphics), m_Sound(sound), m_Input(input), m_Screens(std::move(screens)), m_WaitMs(waitMs)
{
}

void SM_Intro::Init()
{
    if (m_WaitMs <= 0)
        m_WaitMs = kDefaultIntroWaitMs;
    m_Index = 0;
    m_ElapsedMs = 0;
    if (!m_Screens.empty())
        m_pCurrentScreen = LoadScreenObject(m_Graphics, m_Screens[0], 0, "FAILED: SM_Intro::Init()");
}

void SM_Intro::Exit()
{
    m_Screens.clear();
    m_Graphics.DestroyObject(m_pCurrentScreen);
}

int SM_Intro::Update()
{
    const int screens = static_cast<int>(m_Screens.size());
    // The switch needs the time to pass the wait, not reach it. With a 4000 ms wait and 16 ms
    // frames, frame 250 reaches 4000, frame 251 reaches 4016, and frame 252 switches.
    if (m_Index < screens && m_Input.FirstReleasedKey() == 0 && m_ElapsedMs <= m_WaitMs) {
        m_ElapsedMs += FrameDeltaMs();
        return -1;
    }
    m_ElapsedMs = 0;
    ++m_Index;
    // With no screens, the first Update raises the index from 0 to 1 and goes straight to the
    // menu.
    if (m_Index >= screens) {
        m_Sound.PlaySound("intro.wav");
        return kMenuStateIndex;
    }
    m_Graphics.DestroyObject(m_pCurrentScreen);
    m_pCurrentScreen = m_Graphics.LoadObject(m_Screens[m_Index], 0);
    return -1;
}
