/*
 * Runs the browsing state of the torus menu. Left and right step m_CurrentEntry around the entries
 * and turn the torus a quarter per step, and the arrow objects show which way it is turning. Enter
 * or up opens the entry in front by toggling the torus and returning an item index. Keys still
 * held when Init runs are ignored until they have been let go once. Init and Exit show and hide
 * the arrows, and Update runs once per frame.
 */
#include "screens/navigation_item.h"

#include "input/input_manager.h"
#include "input/key_codes.h"
#include "screens/menu_context.h"
#include "screens/menu_objects.h"
#include "screens/menu_torus.h"

#include <numbers>

namespace {
constexpr double kEntryTurn = std::numbers::pi / 2; // the torus turns a quarter per entry
} // namespace

NavigationItem::NavigationItem(MenuContext& context, MenuTorus& torus, int& currentEntry)
    : m_Context(context), m_Torus(torus), m_CurrentEntry(currentEntry)
{
}

void NavigationItem::LoadArrows()
{
    GameGraphics& graphics = m_Context.services.graphics;
    const float cx = graphics.ScreenWidth() / 2.0f;
    const float cy = graphics.ScreenHeight() / 2.0f;
    // Pixel offsets become fractions of the half-screen: on a 1024x768 screen cx is 512, so rightX
    // is 384/512 = 0.75 and y is -64/384, about -0.167.
    const float rightX = (cx - 128) / cx, leftX = -1, y = -64 / cy;
    m_pArrowRight = LoadScreenObject(graphics, "data\\objects\\arrowright.gob", 2);
    m_pArrowLeft = LoadScreenObject(graphics, "data\\objects\\arrowleft.gob", 2);
    m_pArrowRightHighlight = LoadScreenObject(graphics, "data\\objects\\arrowrighthl.gob", 2);
    m_pArrowLeftHighlight = LoadScreenObject(graphics, "data\\objects\\arrowlefthl.gob", 2);
    graphics.SetPosition(rightX, y, 0, m_pArrowRight);
    graphics.SetPosition(leftX, y, 0, m_pArrowLeft);
    graphics.SetPosition(rightX, y, 0, m_pArrowRightHighlight);
    graphics.SetPosition(leftX, y, 0, m_pArrowLeftHighlight);
    graphics.HideObject(m_pArrowRightHighlight);
    graphics.HideObject(m_pArrowLeftHighlight);
}

void NavigationItem::Init()
{
    // Snapshot of the keys already down, so a key held over from the previous screen does not
    // count as pressed here.
    for (int key = 0; key < 256; ++key)
        m_HeldOver[key] = m_Context.input.KeyDown(key);
    m_Context.services.graphics.ShowObject(m_pArrowRight);
    m_Context.services.graphics.ShowObject(m_pArrowLeft);
}

void NavigationItem::Exit()
{
    GameGraphics& graphics = m_Context.services.graphics;
    for (GrObject* arrow : {m_pArrowRight, m_pArrowLeft, m_pArrowRightHighlight, m_pArrowLeftHighlight})
        graphics.HideObject(arrow);
}

// step +1: the next entry (the torus turns forward); -1: the previous one.
void NavigationItem::Turn(int step)
{
    // Adding kMenuEntryCount before the modulo keeps the result non-negative: with four entries,
    // entry 0 and step -1 give (0 - 1 + 4) % 4 = 3.
    m_CurrentEntry = (m_CurrentEntry + step + kMenuEntryCount) % kMenuEntryCount;
    // The turn target accumulates without wrapping, so four steps of +1 leave it at 2 pi, not 0.
    m_Torus.TurnBy(step * kEntryTurn);
    m_Context.services.graphics.ShowObject(step > 0 ? m_pArrowLeftHighlight : m_pArrowRightHighlight);
}

// The held-over flag is cleared only after this check, so the release of a held-over key is
// ignored and the next full press counts.
bool NavigationItem::Released(int key) { return m_Context.input.KeyReleased(key) && !m_HeldOver[key]; }

int NavigationItem::Update()
{
    const InputManager& input = m_Context.input;
    GameGraphics& graphics = m_Context.services.graphics;
    int next = -1;
    if (Released(Key::Right) || Released(Key::Numpad6)) {
        Turn(-1);
    } else if (Released(Key::Left) || Released(Key::Numpad4)) {
        Turn(+1);
    } else if (Released(Key::Return) || Released(Key::NumpadEnter) || Released(Key::Up) || Released(Key::Numpad8)) {
        m_Torus.Toggle();
        // Entries map to item indices two higher: entry 0 opens item 2 and entry 3 opens item 5.
        next = m_CurrentEntry + 2;
    } else if (input.KeyDown(Key::Escape) && m_CurrentEntry != kEntryExit) {
        Turn(+1);
    }
    // A flag, once cleared, stays cleared, because it is only ever ANDed with the key's current
    // state.
    for (int key = 0; key < 256; ++key)
        m_HeldOver[key] = m_HeldOver[key] && input.KeyDown(key);

    if (m_Torus.TurnSettled()) {
        graphics.HideObject(m_pArrowRightHighlight);
        graphics.HideObject(m_pArrowLeftHighlight);
        graphics.ShowObject(m_pArrowRight);
        graphics.ShowObject(m_pArrowLeft);
    } else {
        graphics.HideObject(m_pArrowRight);
        graphics.HideObject(m_pArrowLeft);
    }
    return next;
}
