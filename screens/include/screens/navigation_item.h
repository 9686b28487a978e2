#pragma once
// NavigationItem: browsing the menu torus (item 1 of the menu's machine).
// Left and Right turn the torus a quarter turn to the next or previous
// entry, Enter or Up opens the entry in front, Esc held turns it to Exit.
#include "core/state.h"

class MenuTorus;
struct MenuContext;
struct GrObject;

// The menu's entries, in torus order.
enum MenuEntry : int { kEntryRace = 0, kEntryCredits = 1, kEntryExit = 2, kEntryHighScores = 3 };
inline constexpr int kMenuEntryCount = 4;

class NavigationItem : public State {
public:
    // currentEntry is the menu's, shared with it; all three outlive the item.
    NavigationItem(MenuContext& context, MenuTorus& torus, int& currentEntry);

    // Loads the four arrows into group 2 at the screen's left and right
    // edges; the highlighted ones start hidden.
    void LoadArrows();

    // Shows the two plain arrows. Keys still held from the screen before
    // (the Enter that left the high-score tables) do not act when let go.
    void Init() override;
    // Hides all four arrows.
    void Exit() override;
    // Keys as above. Opening an entry returns its item index (entry + 2).
    int Update() override;

private:
    void Turn(int step);
    // Released in this frame and pressed while browsing.
    bool Released(int key);

    MenuContext& m_Context;
    MenuTorus& m_Torus;
    int& m_CurrentEntry;
    GrObject* m_pArrowRight = nullptr;
    GrObject* m_pArrowLeft = nullptr;
    GrObject* m_pArrowRightHighlight = nullptr;
    GrObject* m_pArrowLeftHighlight = nullptr;
    bool m_HeldOver[256] = {}; // by key code: down when browsing started, not yet let go
};
