/*
 * Alternates two score tables, drawn line by line from the context's scoreLine callback, until a
 * closing key. Update keeps the switch timer counting even while leaving, and returns 1 only after
 * the torus has closed.
 */
#include "screens/high_score_view_item.h"

#include "game/game_graphics.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "screens/menu_context.h"
#include "screens/menu_torus.h"

HighScoreViewItem::HighScoreViewItem(MenuContext& context, MenuTorus& torus)
    : m_Context(context), m_Torus(torus), m_Timer(context.clock)
{
}

void HighScoreViewItem::Init()
{
    m_Leaving = false;
    // Restarting the timer makes the first Update's elapsed time cover only this screen, not the
    // time since the item last ran.
    m_Timer.Update();
    m_AccumulatedMs = 0;
    m_ShowRaces = true;
}

void HighScoreViewItem::DrawTable()
{
    GameGraphics& graphics = m_Context.services.graphics;
    const int font = m_Context.displayFont;
    const int cx = graphics.ScreenWidth() / 2, cy = graphics.ScreenHeight() / 2;
    if (m_ShowRaces)
        graphics.DrawText(font, cx - 80, cy - 180, "Top Racers");
    else
        graphics.DrawText(font, cx - 70, cy - 180, "Top Laps");
    // Without a callback, only the heading is drawn.
    if (!m_Context.scoreLine)
        return;
    for (int i = 0; i < kTableLines; ++i) {
        const std::string line = m_Context.scoreLine(m_ShowRaces, i);
        // Centring assumes about 16 pixels per character, so a 20-character line starts at cx -
        // 160; rows sit 36 pixels apart below the heading.
        graphics.DrawText(font, cx - 8 * static_cast<int>(line.size()), cy - 180 + 36 * (i + 1), line);
    }
}

int HighScoreViewItem::Update()
{
    m_Timer.Update();
    m_AccumulatedMs += m_Timer.elapsedMs;
    // With 16 ms frames the table flips on the frame where the sum first exceeds 5000; the sum
    // restarts at 0, dropping the excess.
    if (m_AccumulatedMs > kTableSwitchMs) {
        m_AccumulatedMs = 0;
        m_ShowRaces = !m_ShowRaces;
    }
    if (m_Leaving)
        return m_Torus.Closed() ? 1 : -1;
    if (!m_Torus.InMotion())
        DrawTable();
    const InputManager& input = m_Context.input;
    if (input.KeyReleased(Key::Escape) || input.KeyReleased(Key::Down) || input.KeyReleased(Key::Numpad2)) {
        m_Torus.Toggle();
        m_Leaving = true;
    } else if (input.KeyReleased(Key::Left) || input.KeyReleased(Key::Right) || input.KeyReleased(Key::Return)) {
        m_ShowRaces = !m_ShowRaces;
        m_AccumulatedMs = 0;
    }
    return -1;
}
