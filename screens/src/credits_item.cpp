/*
 * Draws the menu's credits from fixed text tables and waits for a closing key, then for the torus
 * to close. Init creates the font that the drawing uses and Exit removes it, so Update runs
 * between them. Update draws only while the torus is at rest. Once a closing key has toggled the
 * torus, Update stops drawing and keeps returning -1 until the torus reports closed.
 */
#include "screens/credits_item.h"

#include "game/game_graphics.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "screens/menu_context.h"
#include "screens/menu_torus.h"

namespace {

// Empty strings are blank lines: DrawCredits skips them but still advances the row, so headings
// keep their spacing.
constexpr const char* kColumn1[kCreditsColumnLines[0]] = {
    "PROGRAMMING",      "------------------", "Game program",    "Race and scores", "Racers and drivers",
    "Physics",          "Spline and track",   "Tube and lamps",  "Graphics library", "Sound and music",
    "Input",            "",                   "TRACK EDITOR",    "------------------", "Quorrin",
    "Track files",      "",                   "TESTING",         "------------------", "Headless rendering",
    "Real-key runs",    "Fuzzing",            "Benchmarks",
};

constexpr const char* kColumn2[kCreditsColumnLines[1]] = {
    "ART",              "----------------",   "Racers modelled", "  in code",        "Textures painted",
    "  by contentgen",  "Liberation fonts",   "",                "MUSIC AND SOUND",  "----------------",
    "Intro: Dark Fire", "Race:",              "  Constellations", "High Score",      "Synthesised by",
    "  contentgen",     "",                   "RACERS",          "----------------", "Dido Rededo",
    "Fire Force",       "Nuclear Falcon",     "Violet Speedster", "",
};

constexpr const char* kColumn3[kCreditsColumnLines[2]] = {
    "BUILT WITH",       "------------------", "SDL2",            "OpenGL 3.3, libepoxy", "Assimp",
    "stb_image",        "FreeType, fontconfig", "OpenAL Soft",   "libsndfile",       "GoogleTest",
    "Google Benchmark", "",                   "THANKS",          "------------------", "Mesa's llvmpipe",
    "Xvfb and xdotool", "Debian",             "Everyone who",    "  raced a lap",    "",
    "PRODUCED BY",      "------------------", "The Vellomar team",
};

// The footer is placed at fixed offsets below the columns rather than by kCreditsLineStep.
constexpr const char* kFooter[kCreditsFooterLines] = {
    "Vellomar - hover-craft racing through the tube",
    "Made with care by the Vellomar team",
};

// Every line of a column is written out (a missing one would be null).
template <size_t N>
constexpr bool AllWritten(const char* const (&lines)[N])
{
    for (const char* line : lines)
        if (!line)
            return false;
    return true;
}
// An array declared longer than its initialisers fills the rest with null, which DrawCredits would
// read as text; this check stops the build instead.
static_assert(AllWritten(kColumn1) && AllWritten(kColumn2) && AllWritten(kColumn3) && AllWritten(kFooter));

} // namespace

CreditsItem::CreditsItem(MenuContext& context, MenuTorus& torus) : m_Context(context), m_Torus(torus) {}

void CreditsItem::Init()
{
    // This reset is needed so that credits opened again draw and listen for keys instead of
    // waiting on the torus.
    m_Leaving = false;
    // Exit removes the handle only when it is non-negative.
    m_Font = m_Context.services.graphics.CreateFont("Arial", 15);
}

void CreditsItem::Exit()
{
    if (m_Font >= 0)
        m_Context.services.graphics.RemoveFont(m_Font);
    // Marking the font gone means a second Exit removes nothing.
    m_Font = -1;
}

void CreditsItem::DrawCredits()
{
    GameGraphics& graphics = m_Context.services.graphics;
    const int cx = graphics.ScreenWidth() / 2, cy = graphics.ScreenHeight() / 2;
    const int left[3] = {cx - 280, cx - 80, cx + 80};
    const char* const* columns[3] = {kColumn1, kColumn2, kColumn3};
    for (int c = 0; c < 3; ++c)
        for (int line = 0; line < kCreditsColumnLines[c]; ++line)
            if (columns[c][line][0] != '\0')
                graphics.DrawText(m_Font, left[c], cy - 180 + kCreditsLineStep * line, columns[c][line]);
    graphics.DrawText(m_Font, cx - 150, cy + 220, kFooter[0]);
    graphics.DrawText(m_Font, cx - 150, cy + 235, kFooter[1]);
}

int CreditsItem::Update()
{
    // While leaving, nothing is drawn, and -1 keeps the menu in this item as the torus tilts back.
    if (m_Leaving)
        return m_Torus.Closed() ? 1 : -1;
    // Drawing comes before the key check, so the frame on which a closing key arrives still shows
    // the text.
    if (!m_Torus.InMotion())
        DrawCredits();
    const InputManager& input = m_Context.input;
    // Toggle closes the open entry; m_Leaving makes later frames wait for it instead of toggling
    // again.
    if (input.KeyReleased(Key::Escape) || input.KeyReleased(Key::Down) || input.KeyReleased(Key::Numpad2)) {
        m_Torus.Toggle();
        m_Leaving = true;
    }
    return -1;
}
