/*
 * Places the race HUD in screen units that are computed from pixel offsets, then moves its icons
 * and needles each frame. Load must run before the drawing calls, because they use the object
 * pointers it fills in. Unload only clears those pointers, since the scene reset has already
 * deleted the objects. The place icons and racer icons share one row layout of 80 pixels per
 * place: Load sets the starting rows and DrawPlaceIcon moves the icons to the row of each racer's
 * place.
 */
#include "race/race_hud.h"

#include "game/game_graphics.h"
#include "platform/message_box.h"

#include <cstdio>
#include <numbers>

namespace {

constexpr int kHudGroup = 2;

const char* const kPlaceIconFiles[4] = {
    "data\\objects\\hudfirst.gob", "data\\objects\\hudsecond.gob",
    "data\\objects\\hudthird.gob", "data\\objects\\hudfourth.gob"};
// Racer icons in the order of kRacerIconNames.
const char* const kRacerIconFiles[4] = {
    "data\\objects\\hudbluestreak.gob", "data\\objects\\hudfireforce.gob",
    "data\\objects\\hudnuclearfalcon.gob", "data\\objects\\hudvioletspeedster.gob"};
const char* const kRacerIconNames[4] = {"Dido Rededo", "Fire Force", "Nuclear Falcon", "Violet Speedster"};

// A quarter turn of a needle, as the 32-bit value the dials are drawn with.
constexpr float kQuarterTurn = static_cast<float>(std::numbers::pi / 2.0);

std::string IntText(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%i", value);
    return text;
}

} // namespace

float RaceHud::ScreenX(float pixelsFromLeft) const
{
    // With an 800-pixel-wide screen cx is 400, so ScreenX(784) = 384 / 400 = 0.96, near the right
    // edge.
    const float cx = m_Graphics.ScreenWidth() / 2.0f;
    return (pixelsFromLeft - cx) / cx;
}

float RaceHud::ScreenY(float pixelsFromTop) const
{
    const float cy = m_Graphics.ScreenHeight() / 2.0f;
    return (cy - pixelsFromTop) / cy;
}

GrObject* RaceHud::LoadHudObject(const char* file)
{
    GrObject* object = m_Graphics.LoadObject(file, kHudGroup);
    // Without it the race runs with that piece left out; told once per run,
    // not at every race.
    if (!object)
        ShowMessageBoxOnce((std::string("Cannot load the HUD object file\n") + file).c_str(), "ERROR");
    return object;
}

void RaceHud::Load()
{
    GameGraphics& g = m_Graphics;
    const float width = static_cast<float>(g.ScreenWidth());
    const float height = static_cast<float>(g.ScreenHeight());

    m_SpeedDial = LoadHudObject("data\\objects\\hudspeed.gob");
    g.SetPosition(ScreenX(width - 256.0f), -1.0f, 0.0f, m_SpeedDial);
    m_HealthDial = LoadHudObject("data\\objects\\hudhealth.gob");
    g.SetPosition(-1.0f, -1.0f, 0.0f, m_HealthDial);

    m_HealthNeedle = LoadHudObject("data\\objects\\hudhneedle.gob");
    g.CenterObjectMesh(m_HealthNeedle);
    g.SetPosition(ScreenX(15.0f), ScreenY(height - 15.0f), 0.0f, m_HealthNeedle);
    m_SpeedNeedle = LoadHudObject("data\\objects\\hudsneedle.gob");
    g.CenterObjectMesh(m_SpeedNeedle);
    g.SetPosition(ScreenX(width - 15.0f), ScreenY(height - 15.0f), 0.0f, m_SpeedNeedle);

    m_HelpOverlay = LoadHudObject("data\\objects\\menuhelp.gob");
    // This is 128 pixels left of the centre; on an 800-pixel screen it is x = -0.32.
    g.SetPosition(-128.0f / (width / 2.0f), 0.0f, 0.0f, m_HelpOverlay);
    g.HideObject(m_HelpOverlay);
    m_HelpShown = false;

    for (int i = 0; i < 4; ++i) {
        m_PlaceIcons[i] = LoadHudObject(kPlaceIconFiles[i]);
        // Place icon i starts 180 + 80i pixels from the top, the same row that DrawPlaceIcon gives
        // place i + 1.
        g.SetPosition(-1.0f, ScreenY(180.0f + 80.0f * i), 0.0f, m_PlaceIcons[i]);
    }
    for (int i = 0; i < 4; ++i) {
        m_RacerIcons[i] = LoadHudObject(kRacerIconFiles[i]);
        g.SetPosition(ScreenX(13.0f), ScreenY(148.0f + 80.0f * i), 0.0f, m_RacerIcons[i]);
    }
    m_ShownHealth = 100;
    m_ShownSpeed = 0;
    m_Loaded = true;
}

void RaceHud::Unload()
{
    // Nothing is deleted here; the pointers are only forgotten so that no later call uses objects
    // the scene reset has freed.
    m_SpeedDial = m_HealthDial = m_HelpOverlay = m_SpeedNeedle = m_HealthNeedle = nullptr;
    for (int i = 0; i < 4; ++i)
        m_PlaceIcons[i] = m_RacerIcons[i] = nullptr;
    m_HelpShown = false;
    m_Loaded = false;
}

void RaceHud::ShowHelp()
{
    m_Graphics.ShowObject(m_HelpOverlay);
    m_HelpShown = true;
}

void RaceHud::HideHelp()
{
    m_Graphics.HideObject(m_HelpOverlay);
    m_HelpShown = false;
}

void RaceHud::UpdateGauges(int health, double speed, double baseMaxSpeed)
{
    const float fullScale = static_cast<float>(2.0 * baseMaxSpeed);
    // The shown health moves one unit per call, so a drop from 100 to 40 takes the needle 60
    // frames to follow.
    if (m_ShownHealth > health)
        --m_ShownHealth;
    else if (m_ShownHealth < health)
        ++m_ShownHealth;
    if (m_ShownSpeed > speed)
        m_ShownSpeed -= 5;
    else if (m_ShownSpeed < speed)
        m_ShownSpeed += 5;

    // At health 100 the needle sits at 0; at health 0 it has turned a full quarter turn.
    m_Graphics.SetRotation(0.0f, 0.0f, (100 - m_ShownHealth) * 0.01f * kQuarterTurn, m_HealthNeedle);
    // A racer without a top speed keeps its needle at rest rather than at
    // an undefined angle.
    const float speedTurn = fullScale > 0.0f ? -(m_ShownSpeed / fullScale) * kQuarterTurn : 0.0f;
    m_Graphics.SetRotation(0.0f, 0.0f, speedTurn, m_SpeedNeedle);

    const int height = m_Graphics.ScreenHeight();
    // The numbers show the real health and speed, not the stepped values the needles show.
    m_Graphics.DrawText(kDisplayFont, 0, height - 208, IntText(health));
    m_Graphics.DrawText(kDisplayFont, m_Graphics.ScreenWidth() - 60, height - 208, IntText(static_cast<int>(speed)));
}

void RaceHud::DrawPlaceIcon(int place, const std::string& racerName, bool isPlayer)
{
    // The icon index is clamped to 0..3, but the row uses the unclamped place. Place 1 gives
    // rowTop 180, with the racer icon 32 pixels higher at 148, which matches the rows Load uses.
    const int icon = place < 1 ? 0 : place > 4 ? 3 : place - 1;
    const float rowTop = 80.0f * place + 100.0f;
    // The player's row is indented by moving the place icon from the left edge to 13 pixels and
    // the racer icon from 13 to 26 pixels.
    const float iconX = isPlayer ? ScreenX(13.0f) : -1.0f;
    const float racerX = isPlayer ? ScreenX(26.0f) : ScreenX(13.0f);
    m_Graphics.SetPosition(iconX, ScreenY(rowTop), 0.0f, m_PlaceIcons[icon]);
    for (int i = 0; i < 4; ++i)
        if (racerName == kRacerIconNames[i])
            m_Graphics.SetPosition(racerX, ScreenY(rowTop - 32.0f), 0.0f, m_RacerIcons[i]);
}
