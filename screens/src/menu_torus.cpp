/*
 * Animates the menu torus. Configure stores the settings and derives the tilt step, and Load
 * resets every current and target value, then loads and places the model. Each Animate call moves
 * turn, tilt and depth towards their targets at the configured per-millisecond rates and rebuilds
 * the model's transform from the current values. Toggle only changes targets, so the visible
 * motion spreads over the following frames.
 */
#include "screens/menu_torus.h"

#include "game/game_graphics.h"
#include "screens/menu_objects.h"

#include <numbers>

namespace {

// One step of `value` towards `target` at `rate` per millisecond, never past it.
void Approach(double& value, double target, double rate, double elapsedMs)
{
    // Example: value 0, target 1, rate 0.002 and 16 ms give 0.032. The clamp lands exactly on the
    // target, so a settled value compares equal to it.
    if (value < target) {
        value += elapsedMs * rate;
        if (value > target)
            value = target;
    } else if (value > target) {
        value -= elapsedMs * rate;
        if (value < target)
            value = target;
    }
}

constexpr double kQuarterTurn = 1.5707963267948966;

} // namespace

void MenuTorus::Configure(const TorusSettings& settings)
{
    m_Settings = settings;
    // Four menus give a tilt step of pi/2; a zero or negative count falls back to four instead of
    // dividing by zero.
    m_TiltStep = 2 * std::numbers::pi / (settings.numMenus > 0 ? settings.numMenus : 4);
}

bool MenuTorus::Load(GameGraphics& graphics)
{
    m_Turn = m_TargetTurn = 0;
    m_Tilt = m_TargetTilt = 0;
    m_Depth = m_TargetDepth = m_Settings.initLowZ;
    m_pModel = LoadScreenObject(graphics, kTorusObjectFile, 0);
    if (!m_pModel)
        return false;
    // A zero-length step moves nothing but writes the starting transform, so the model already
    // sits at initLowZ when its mesh is centred.
    Animate(0, graphics);
    graphics.CenterObjectMesh(m_pModel);
    const float origin[3] = {0, 0, 0};
    GrLightColor white[6];
    graphics.AddLight(origin, 200, white, 50);
    return true;
}

void MenuTorus::Destroy(GameGraphics& graphics) { graphics.DestroyObject(m_pModel); }

void MenuTorus::Animate(double elapsedMs, GameGraphics& graphics)
{
    Approach(m_Turn, m_TargetTurn, m_Settings.rotIncY, elapsedMs);
    Approach(m_Tilt, m_TargetTilt, m_Settings.rotIncX, elapsedMs);
    Approach(m_Depth, m_TargetDepth, m_Settings.posInc, elapsedMs);
    if (!m_pModel)
        return;
    // Identity matrix with the depth in element 14, the translation slot of the last row.
    const double translation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, m_Depth, 1};
    graphics.SetPositionMatrix(translation, m_pModel);
    graphics.SetRotation(0, static_cast<float>(-m_Turn), 0, m_pModel);
    graphics.Rotate(static_cast<float>(-m_Tilt), 0, 0, m_pModel);
}

void MenuTorus::Toggle()
{
    // A non-zero target tilt means the torus is open or opening, so this closes it back to initRot
    // and initLowZ; otherwise it opens to one tilt step at highZ.
    if (m_TargetTilt != 0) {
        m_TargetTilt = m_Settings.initRot;
        m_TargetDepth = m_Settings.initLowZ;
    } else {
        m_TargetTilt = m_TiltStep;
        m_TargetDepth = m_Settings.highZ;
    }
}

bool MenuTorus::InMotion() const { return m_Tilt > m_Settings.initRot && m_Tilt < kQuarterTurn; }
