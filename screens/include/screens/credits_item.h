#pragma once
// CreditsItem: the menu's credits (item 3): three columns of fixed text and
// two footer lines, drawn while the torus rests open; Esc, Down or
// numeric-pad 2 closes it.
#include "core/state.h"

class MenuTorus;
struct MenuContext;

// Lines in each column and in the footer.
inline constexpr int kCreditsColumnLines[3] = {23, 24, 23};
inline constexpr int kCreditsFooterLines = 2;
// Vertical distance between the tops of two lines of a column, pixels.
inline constexpr int kCreditsLineStep = 16;

class CreditsItem : public State {
public:
    // Not owning: context and torus (the menu's) outlive the item.
    CreditsItem(MenuContext& context, MenuTorus& torus);

    // Creates the credits font "Arial" 15.
    void Init() override;
    // Removes the font.
    void Exit() override;
    // Returns 1 (browsing) once it has been closed and the torus is back.
    int Update() override;

private:
    void DrawCredits();

    MenuContext& m_Context;
    MenuTorus& m_Torus;
    bool m_Leaving = false;
    int m_Font = -1;
};
