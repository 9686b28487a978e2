#pragma once
// RacerSelectionItem: the menu's racer selection (item 2). A spinning
// showcase model of the racer, its name, three dials whose needles step
// towards its handling values, and the lap count. Left and Right change the
// racer, Z and X the laps, Enter starts the race, Esc closes.
#include "core/state.h"
#include "screens/racer_stats.h"

#include <string>
#include <vector>

class MenuTorus;
struct MenuContext;
struct GrObject;

// Shown stats step towards the racer's values by these amounts per frame.
inline constexpr double kAccelerationStatStep = 1.0;
inline constexpr double kDragStatStep = 0.05;
// Models spin by kSpinRate / frame milliseconds radians a frame.
inline constexpr double kSpinRate = 0.01;

class RacerSelectionItem : public State {
public:
    // Not owning: context and torus (the menu's) outlive the item. The
    // models and HUD objects it loads belong to the graphics library's
    // scene and go with the menu's scene reset.
    RacerSelectionItem(MenuContext& context, MenuTorus& torus);

    // Loads one showcase model (group 0) at 18 units in front of the
    // camera, hidden. A model that cannot be loaded shows "FAILED: Init
    // Racer" naming the file and keeps its place in the list as null.
    void AddModel(const std::string& gobFile);
    // Loads the name icons, the three dials with their needles and the help
    // panel (group 2), all hidden.
    void LoadHud();
    // Reads the four racers' definition files; a file that cannot be opened
    // is reported by name and leaves that racer's values 0.
    void ReadStats();

    void Init() override;
    void Exit() override;
    int Update() override;

    int SelectedIndex() const { return m_Selected; }
    int ModelCount() const { return static_cast<int>(m_Models.size()); }
    // Shown values of the three dials: acceleration, strafe, drag.
    double ShownStat(int dial) const { return m_Shown[dial]; }
    const RacerStats& Stats(int racer) const { return m_Racers[racer]; }

private:
    void Show(int index, bool shown);
    void StepStats();
    void PlaceModel();
    void DrawTexts();

    MenuContext& m_Context;
    MenuTorus& m_Torus;
    std::vector<GrObject*> m_Models; // one per Racer line; null where loading failed
    int m_Selected = 0;
    bool m_Leaving = false;
    double m_SpinAngle = 0;
    GrObject* m_pNameIcons[4] = {};
    GrObject* m_pDials[3] = {};
    GrObject* m_pNeedles[3] = {};
    GrObject* m_pHelp = nullptr;
    RacerStats m_Racers[4];
    RacerStats m_Maximum; // largest value of each field over the four racers
    double m_Shown[3] = {0, 0, 0};
};
