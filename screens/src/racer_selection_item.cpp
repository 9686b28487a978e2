/*
 * Runs the racer-choice screen shown when the race entry is opened. Construction names the racers,
 * and AddModel, LoadHud and ReadStats load the showcase models, the HUD objects and each racer's
 * physics values, tracking the largest of each value. Init shows the first racer and its dials.
 * Each Update then handles leaving, race start, racer and lap changes, steps the shown dial values
 * towards the selected racer's values and draws the model and texts. Leaving toggles the torus
 * shut and reports item 1 only once the torus is closed.
 */
#include "screens/racer_selection_item.h"

#include "core/event.h"
#include "core/timer.h"
#include "game/game_graphics.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "screens/menu_context.h"
#include "screens/menu_objects.h"
#include "screens/menu_torus.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kNameIconFiles[4] = {"data\\objects\\hudbluestreak.gob", "data\\objects\\hudfireforce.gob",
                                           "data\\objects\\hudnuclearfalcon.gob",
                                           "data\\objects\\hudvioletspeedster.gob"};
constexpr const char* kStatsFiles[4] = {"data\\objects\\bluestreak.goa", "data\\objects\\fireforce.goa",
                                        "data\\objects\\nuclearfalcon.goa", "data\\objects\\violetspeedster.goa"};
// Each name is 16 characters, so every name drawn takes the same width.
constexpr const char* kPaddedNames[4] = {"Dido Rededo     ", "Fire Force      ", "Nuclear Falcon  ",
                                         "Violet Speedster"};
// Index i of these labels matches m_Shown[i], m_pDials[i] and m_pNeedles[i]: rear acceleration,
// strafe acceleration, then drag.
constexpr const char* kDialLabels[3] = {"Acceleration", "Strafe Acceleration", "Drag Coefficient"};
// Label colours (0xAARRGGBB): blue, green, red.
constexpr uint32_t kDialColours[3] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u};
constexpr float kPi = 3.1415927f;
// Showcase models spin this far in front of the camera.
constexpr double kModelDistance = 18;

// One frame's step of a shown value towards its target: up when below,
// otherwise down when above, so a target between two steps makes the value
// alternate around it.
void StepTowards(double& shown, double target, double step)
{
    // Example: starting at 0 with target 2.5 and step 1, the shown values run 1, 2, 3, 2, 3, ...
    if (shown < target)
        shown += step;
    else if (shown > target)
        shown -= step;
}

// Returns zero rather than dividing when no racer's value was read, which leaves the maximum at
// its reset value.
double Fraction(double value, double maximum) { return maximum > 0 ? value / maximum : 0; }

} // namespace

RacerSelectionItem::RacerSelectionItem(MenuContext& context, MenuTorus& torus) : m_Context(context), m_Torus(torus)
{
    for (int i = 0; i < 4; ++i)
        m_Racers[i].name = kPaddedNames[i];
}

void RacerSelectionItem::AddModel(const std::string& gobFile)
{
    GameGraphics& graphics = m_Context.services.graphics;
    // A failed load still takes its place in m_Models, so the model at index i stays the i-th
    // racer's model.
    GrObject* model = LoadScreenObject(graphics, gobFile, 0, "FAILED: Init Racer");
    m_Models.push_back(model);
    graphics.CenterObjectMesh(model);
    graphics.SetScale(0.01f, model);
    const double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, kModelDistance, 1};
    graphics.SetPositionMatrix(matrix, model);
    graphics.HideObject(model);
}

void RacerSelectionItem::LoadHud()
{
    GameGraphics& graphics = m_Context.services.graphics;
    const float cx = graphics.ScreenWidth() / 2.0f;
    const float cy = graphics.ScreenHeight() / 2.0f;
    for (int i = 0; i < 4; ++i) {
        // All four name icons share one spot; Show makes only the selected one visible.
        m_pNameIcons[i] = LoadScreenObject(graphics, kNameIconFiles[i], 2);
        graphics.SetPosition(-0.055f, 0.4f, 0, m_pNameIcons[i]);
        graphics.HideObject(m_pNameIcons[i]);
    }
    for (int i = 0; i < 3; ++i) {
        // Dial centres 128, 384 and 640 pixels from the top, 128 from the right.
        const float x = (cx - 128) / cx, y = (cy - 256.0f * (i + 1) + 128) / cy;
        // On a 768-pixel-high screen cy is 384, so the three dial centres get y = 256/384, 0 and
        // -256/384.
        m_pDials[i] = LoadScreenObject(graphics, "data\\objects\\hudstat.gob", 2);
        m_pNeedles[i] = LoadScreenObject(graphics, "data\\objects\\hudstatmet.gob", 2);
        graphics.CenterObjectMesh(m_pDials[i]);
        graphics.CenterObjectMesh(m_pNeedles[i]);
        graphics.SetPosition(x, y, 0, m_pDials[i]);
        graphics.SetPosition(x, y, 0, m_pNeedles[i]);
        graphics.HideObject(m_pDials[i]);
        graphics.HideObject(m_pNeedles[i]);
    }
    m_pHelp = LoadScreenObject(graphics, "data\\objects\\menuhelp.gob", 2);
    graphics.SetPosition(-1, -1, 0, m_pHelp);
    graphics.HideObject(m_pHelp);
}

void RacerSelectionItem::ReadStats()
{
    // The maxima are rebuilt from scratch, and a racer whose file fails to read is left out of
    // them, so its dials are not used as the full scale.
    m_Maximum = RacerStats{};
    for (int i = 0; i < 4; ++i) {
        if (!ReadRacerStats(kStatsFiles[i], m_Racers[i])) {
            ReportFileProblemOnce("Cannot read the racer's statistics", kStatsFiles[i]);
            continue;
        }
        const RacerStats& r = m_Racers[i];
        m_Maximum.mass = std::max(m_Maximum.mass, r.mass);
        m_Maximum.rearAcceleration = std::max(m_Maximum.rearAcceleration, r.rearAcceleration);
        m_Maximum.sideAcceleration = std::max(m_Maximum.sideAcceleration, r.sideAcceleration);
        m_Maximum.brakeAcceleration = std::max(m_Maximum.brakeAcceleration, r.brakeAcceleration);
        m_Maximum.strafeAcceleration = std::max(m_Maximum.strafeAcceleration, r.strafeAcceleration);
        m_Maximum.dragCoefficient = std::max(m_Maximum.dragCoefficient, r.dragCoefficient);
    }
}

void RacerSelectionItem::Show(int index, bool shown)
{
    GameGraphics& graphics = m_Context.services.graphics;
    // Indices past the loaded models or the four icons give a null object instead of reading out
    // of range.
    GrObject* model = index < ModelCount() ? m_Models[index] : nullptr;
    GrObject* icon = index < 4 ? m_pNameIcons[index] : nullptr;
    if (shown) {
        graphics.ShowObject(model);
        graphics.ShowObject(icon);
    } else {
        graphics.HideObject(model);
        graphics.HideObject(icon);
    }
}

void RacerSelectionItem::Init()
{
    GameGraphics& graphics = m_Context.services.graphics;
    m_Leaving = false;
    m_SpinAngle = 0;
    m_Selected = 0;
    Show(0, true);
    for (int i = 0; i < 3; ++i) {
        graphics.ShowObject(m_pDials[i]);
        graphics.ShowObject(m_pNeedles[i]);
        // Shown values restart at zero on each entry, so the needles sweep up from empty.
        m_Shown[i] = 0;
    }
    graphics.ShowObject(m_pHelp);
}

void RacerSelectionItem::Exit()
{
    GameGraphics& graphics = m_Context.services.graphics;
    for (GrObject* model : m_Models)
        graphics.HideObject(model);
    for (GrObject* icon : m_pNameIcons)
        graphics.HideObject(icon);
    for (int i = 0; i < 3; ++i) {
        graphics.HideObject(m_pDials[i]);
        graphics.HideObject(m_pNeedles[i]);
        m_Shown[i] = 0;
    }
    graphics.HideObject(m_pHelp);
}

void RacerSelectionItem::StepStats()
{
    const RacerStats none;
    // With more models than racers, an index past the four racers falls back to a
    // default-constructed RacerStats.
    const RacerStats& racer = m_Selected < 4 ? m_Racers[m_Selected] : none;
    StepTowards(m_Shown[0], racer.rearAcceleration, kAccelerationStatStep);
    StepTowards(m_Shown[1], racer.strafeAcceleration, kAccelerationStatStep);
    StepTowards(m_Shown[2], racer.dragCoefficient, kDragStatStep);

    GameGraphics& graphics = m_Context.services.graphics;
    const double maxima[3] = {m_Maximum.rearAcceleration, m_Maximum.strafeAcceleration, m_Maximum.dragCoefficient};
    for (int i = 0; i < 3; ++i)
        graphics.SetRotation(0, 0, static_cast<float>(Fraction(m_Shown[i], maxima[i])) * kPi, m_pNeedles[i]);
}

void RacerSelectionItem::PlaceModel()
{
    // The increment shrinks as frames get longer; a zero-length frame adds nothing.
    if (FrameDeltaMs() > 0)
        m_SpinAngle += kSpinRate / FrameDeltaMs();
    GrObject* model = m_Selected < ModelCount() ? m_Models[m_Selected] : nullptr;
    GameGraphics& graphics = m_Context.services.graphics;
    const double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, kModelDistance, 1};
    graphics.SetPositionMatrix(matrix, model);
    // A 0.5 tilt about x, and the spin about y offset by half a turn.
    graphics.SetRotation(0.5f, static_cast<float>(m_SpinAngle + kPi), 0, model);
}

void RacerSelectionItem::DrawTexts()
{
    GameGraphics& graphics = m_Context.services.graphics;
    const int font = m_Context.displayFont;
    char laps[32];
    // The buffer fits the 16-character prefix and any int with room to spare.
    std::snprintf(laps, sizeof laps, "Number of Laps: %i", m_Context.race.lapCount);
    graphics.DrawText(font, 0, 0, laps);
    if (m_Selected < 4)
        graphics.DrawText(font, 0, 32, kPaddedNames[m_Selected]);
    const int x = graphics.ScreenWidth() - 280;
    for (int i = 0; i < 3; ++i)
        graphics.DrawText(font, x, 150 + 256 * i, kDialLabels[i], kDialColours[i]);
}

int RacerSelectionItem::Update()
{
    if (m_Leaving)
        return m_Torus.Closed() ? 1 : -1;
    const InputManager& input = m_Context.input;
    if (input.KeyReleased(Key::Escape) || input.KeyReleased(Key::Numpad2)) {
        m_Torus.Toggle();
        m_Leaving = true;
        return -1;
    }
    if ((input.KeyReleased(Key::Return) || input.KeyReleased(Key::NumpadEnter)) && m_Selected < 4) {
        // A missing raceReady callback counts as ready. Otherwise the race starts only when it
        // returns true, and the broadcast EVENT_RACE_START is what SM_Menu acts on.
        if (!m_Context.raceReady || m_Context.raceReady()) {
            m_Context.race.selectedRacer = kRacerTypes[m_Selected];
            BroadcastEvent(Event(EVENT_RACE_START));
        }
    }

    const int count = ModelCount();
    if (count > 0 && (input.KeyReleased(Key::Left) || input.KeyReleased(Key::Numpad4))) {
        Show(m_Selected, false);
        // Left moves to the next racer and Right to the previous one, both wrapping: from 0, Right
        // gives (0 - 1 + 4) % 4 = 3.
        m_Selected = (m_Selected + 1) % count;
        Show(m_Selected, true);
    } else if (count > 0 && (input.KeyReleased(Key::Right) || input.KeyReleased(Key::Numpad6))) {
        Show(m_Selected, false);
        m_Selected = (m_Selected - 1 + count) % count;
        Show(m_Selected, true);
    }

    int& laps = m_Context.race.lapCount;
    // The guards keep the lap count inside kMinLaps..kMaxLaps. With the bounds the menu tests use,
    // 1 and 99, Z on 2 gives 1, Z on 1 stays 1, X on 98 gives 99 and X on 99 stays 99.
    if (input.KeyReleased(Key::Z) && laps > kMinLaps && laps <= kMaxLaps + 1)
        --laps;
    if (input.KeyReleased(Key::X) && laps + 1 >= kMinLaps && laps + 1 <= kMaxLaps)
        ++laps;

    // These still run on the frame Enter starts the race, so the dials, model and texts are drawn
    // that frame too.
    StepStats();
    PlaceModel();
    DrawTexts();
    return -1;
}
