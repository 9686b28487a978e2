#pragma once
// HighScoreViewItem: the menu's high scores (item 5). Shows the top-races
// table or the top-laps table while the torus rests open, switching every
// kTableSwitchMs by itself and at once on Left, Right or Enter; Esc, Down
// or numeric-pad 2 closes it.
#include "core/state.h"
#include "core/timer.h"

class MenuTorus;
struct MenuContext;

inline constexpr double kTableSwitchMs = 5000;
// Lines in each table.
inline constexpr int kTableLines = 10;

class HighScoreViewItem : public State {
public:
    // Not owning: context and torus (the menu's) outlive the item.
    HighScoreViewItem(MenuContext& context, MenuTorus& torus);

    // Starts with the top-races table and a fresh switch timer.
    void Init() override;
    void Exit() override {}
    // Returns 1 (browsing) once it has been closed and the torus is back.
    int Update() override;

    bool ShowingRaces() const { return m_ShowRaces; }

private:
    void DrawTable();

    MenuContext& m_Context;
    MenuTorus& m_Torus;
    Timer m_Timer;
    double m_AccumulatedMs = 0;
    bool m_ShowRaces = true;
    bool m_Leaving = false;
};
