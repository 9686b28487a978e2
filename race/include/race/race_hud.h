#pragma once
// RaceHud: what the player sees on top of the race — the speed and health
// dials with their needles and numbers, the column of place and racer icons
// ordered by place, and the help overlay that pauses the race.
//
// HUD objects live in graphics group 2, positioned in screen units: x = -1 is
// the left edge and 1 the right, y = -1 the bottom and 1 the top. A point p
// pixels from the left is x = (p - cx) / cx, q pixels from the top is
// y = (cy - q) / cy, with cx, cy half the screen size.
#include <string>

class GameGraphics;
struct GrObject;

// Font index of "Ariel Black" 36, created by the program at start-up: every
// race text is drawn with it.
inline constexpr int kDisplayFont = 1;

class RaceHud {
public:
    // graphics must outlive the HUD.
    explicit RaceHud(GameGraphics& graphics) : m_Graphics(graphics) {}

    // Loads and places every HUD object (help hidden); shown health 100,
    // shown speed 0. A file that cannot be loaded leaves that piece out and
    // is told once per run.
    void Load();
    // Forgets the objects (the race's scene was reset, which deleted them).
    void Unload();
    bool Loaded() const { return m_Loaded; }

    // The help overlay; while it is shown the race pauses.
    void ShowHelp();
    void HideHelp();
    bool HelpShown() const { return m_HelpShown; }

    // One frame of the gauges for the player's racer: the shown values step
    // towards health (by 1) and speed (by 5), the needles turn to them and
    // both numbers are drawn. speed and baseMaxSpeed in length units per
    // second; the speed dial's full scale is twice baseMaxSpeed.
    void UpdateGauges(int health, double speed, double baseMaxSpeed);
    // Puts the place icon and the racer's icon in the row of its place
    // (1 at the top); the player's row is indented. racerName picks the icon
    // ("Dido Rededo", "Fire Force", "Nuclear Falcon", "Violet Speedster");
    // another name moves no racer icon.
    void DrawPlaceIcon(int place, const std::string& racerName, bool isPlayer);

    int ShownHealth() const { return m_ShownHealth; }
    int ShownSpeed() const { return m_ShownSpeed; }

private:
    // Loads one HUD object into the HUD group; a file that cannot be loaded
    // is told once per run (message box naming it) and gives null.
    GrObject* LoadHudObject(const char* file);
    float ScreenX(float pixelsFromLeft) const;
    float ScreenY(float pixelsFromTop) const;

    GameGraphics& m_Graphics;
    bool m_Loaded = false;
    bool m_HelpShown = false;
    int m_ShownHealth = 100;
    int m_ShownSpeed = 0;
    GrObject* m_SpeedDial = nullptr;
    GrObject* m_HealthDial = nullptr;
    GrObject* m_HelpOverlay = nullptr;
    GrObject* m_PlaceIcons[4] = {};
    GrObject* m_RacerIcons[4] = {}; // Dido Rededo, Fire Force, Nuclear Falcon, Violet Speedster
    GrObject* m_SpeedNeedle = nullptr;
    GrObject* m_HealthNeedle = nullptr;
};
