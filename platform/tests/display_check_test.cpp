/*
 * Tests the checks that decide whether SDL video may start. MissingDisplayReason reads the
 * environment variables, UnreachableDisplayReason judges the driver SDL actually ran,
 * StartVideoOnDisplay and GlWindowOpen start SDL for real, and HeadlessVideoDriver reads
 * SDL_VIDEODRIVER. ScopedEnv sets each variable for one case and restores it afterwards, so every
 * case leaves the process environment as it found it. An empty reason string means the display is
 * accepted.
 */
#include "platform/display_check.h"

#include "platform/gl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Sets or clears one environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is saved before anything changes, so the destructor can tell an unset variable
    // from one that was set, even to an empty string.
    ScopedEnv(const char* name, const char* value) : m_Name(name)
    {
        if (const char* old = std::getenv(name))
            m_Old = old;
        // A null value unsets the variable, and the cases use this for "unset" as distinct from an
        // empty string.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_Old)
            setenv(m_Name, m_Old->c_str(), 1);
        else
            unsetenv(m_Name);
    }

private:
    const char* m_Name;
    // Empty when the variable was unset on entry.
    std::optional<std::string> m_Old;
};

// Holds one environment and the reason MissingDisplayReason must give for it; an empty reason
// means a window is worth trying.
struct DisplayCase {
    const char* videoDriver;
    const char* display;
    const char* waylandDisplay;
    const char* missingReason;
};

// Lets gtest name a failing parameter by its environment instead of printing its raw bytes; null
// members print as "unset".
void PrintTo(const DisplayCase& c, std::ostream* out)
{
    *out << "driver=" << (c.videoDriver ? c.videoDriver : "unset") << ",DISPLAY=" << (c.display ? c.display : "unset")
         << ",WAYLAND_DISPLAY=" << (c.waylandDisplay ? c.waylandDisplay : "unset");
}

class MissingDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

// The variables alone only say whether a window is worth trying: DISPLAY=:0
// passes here even with no server there, which StartVideoOnDisplay then finds.
TEST_P(MissingDisplayTest, AWindowIsTriedOnlyWithADisplayVariableOrAnExplicitDriver)
{
    const DisplayCase& c = GetParam();
    ScopedEnv driver("SDL_VIDEODRIVER", c.videoDriver);
    ScopedEnv display("DISPLAY", c.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", c.waylandDisplay);
    EXPECT_EQ(MissingDisplayReason(), c.missingReason);
}

constexpr const char* kNoVariables = "neither DISPLAY nor WAYLAND_DISPLAY is set";

// Empty DISPLAY and WAYLAND_DISPLAY count as unset, and an explicit SDL_VIDEODRIVER is enough on
// its own even when neither display variable is set.
INSTANTIATE_TEST_SUITE_P(Environments, MissingDisplayTest,
                         ::testing::Values(DisplayCase{nullptr, nullptr, nullptr, kNoVariables},
                                           DisplayCase{nullptr, "", "", kNoVariables},
                                           DisplayCase{nullptr, ":0", nullptr, ""},
                                           DisplayCase{nullptr, nullptr, "wayland-0", ""},
                                           DisplayCase{"offscreen", nullptr, nullptr, ""},
                                           DisplayCase{"x11", ":1", nullptr, ""}));

// What each driver SDL ended up on means, for the environment it was started in.
struct RunningDriverCase {
    const char* running;     // SDL_GetCurrentVideoDriver
    const char* videoDriver; // SDL_VIDEODRIVER
    const char* display;
    const char* waylandDisplay;
    // The expected UnreachableDisplayReason text; empty means the running driver is accepted.
    const char* reason;
};

TEST(UnreachableDisplayTest, AnOffscreenFallbackIsRefusedUnlessItWasAskedFor)
{
    // These cases trace the rule. Offscreen or dummy is accepted only when SDL_VIDEODRIVER names
    // it, even inside a list such as "x11,offscreen". Otherwise the reason names each display
    // variable that was set, both together when both are set, and a null running driver has its
    // own reason.
    const RunningDriverCase cases[] = {
        {"x11", nullptr, ":0", nullptr, ""},
        {"wayland", nullptr, nullptr, "wayland-0", ""},
        {"offscreen", "offscreen", nullptr, nullptr, ""},
        {"dummy", "dummy", ":0", nullptr, ""},
        {"offscreen", "x11,offscreen", ":5", nullptr, ""},
        {"offscreen", nullptr, ":99", nullptr, "cannot open the X display \":99\" (DISPLAY)"},
        {"dummy", nullptr, ":99", nullptr, "cannot open the X display \":99\" (DISPLAY)"},
        {"offscreen", nullptr, nullptr, "nowhere-1", "cannot open the Wayland display \"nowhere-1\" (WAYLAND_DISPLAY)"},
        {"offscreen", nullptr, ":7", "nowhere-1",
         "cannot open the X display \":7\" (DISPLAY) or the Wayland display \"nowhere-1\" (WAYLAND_DISPLAY)"},
        {"offscreen", "x11", ":99", nullptr, "cannot open the X display \":99\" (DISPLAY)"},
        {"offscreen", nullptr, nullptr, nullptr, kNoVariables},
        {nullptr, nullptr, ":0", nullptr, "no video driver is running"},
    };
    // The three ScopedEnv objects live for one pass of the loop, so each case starts from the
    // environment the loop began with.
    for (const RunningDriverCase& c : cases) {
        ScopedEnv driver("SDL_VIDEODRIVER", c.videoDriver);
        ScopedEnv display("DISPLAY", c.display);
        ScopedEnv wayland("WAYLAND_DISPLAY", c.waylandDisplay);
        EXPECT_EQ(UnreachableDisplayReason(c.running), c.reason)
            << "running " << (c.running ? c.running : "none") << ", SDL_VIDEODRIVER "
            << (c.videoDriver ? c.videoDriver : "unset");
    }
}

// An X display number with no server (no socket, no lock file).
std::string FreeXDisplay()
{
    // Tries :99 through :199 and returns empty when every one has a socket or a lock file.
    for (int number = 99; number < 200; ++number)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
            !std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            return ":" + std::to_string(number);
    return "";
}

// SDL itself, started as the programs start it: a display that does not
// answer ends in a refusal naming it, not in SDL's offscreen fallback.
TEST(StartVideoOnDisplayTest, ADisplayWithNoServerIsNamedAndVideoIsLeftStopped)
{
    const std::string display = FreeXDisplay();
    // Without a free number, the test cannot make a display that has no server.
    ASSERT_FALSE(display.empty());
    // With no driver named, SDL picks one itself, and an offscreen fallback must then be refused.
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    struct {
        const char* display;
        const char* wayland;
        std::string named;
    } cases[] = {
        {display.c_str(), nullptr, "the X display \"" + display + "\" (DISPLAY)"},
        {nullptr, "vellomar-no-such-socket", "the Wayland display \"vellomar-no-such-socket\" (WAYLAND_DISPLAY)"},
    };
    for (const auto& c : cases) {
        ScopedEnv x("DISPLAY", c.display);
        ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
        std::string whyNot;
        // Each case must fail, name the display it tried, and leave video stopped, so the next
        // case starts SDL afresh.
        EXPECT_FALSE(StartVideoOnDisplay(&whyNot));
        EXPECT_NE(whyNot.find(c.named), std::string::npos) << whyNot;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "video is stopped again";
    }
}

TEST(StartVideoOnDisplayTest, TheOffscreenDriverRunsWhenAskedFor)
{
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv x("DISPLAY", nullptr);
    std::string whyNot = "unchanged";
    ASSERT_TRUE(StartVideoOnDisplay(&whyNot));
    EXPECT_EQ(whyNot, "");
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    // Stops video again so later tests start without it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A window that cannot be had says why on stderr and leaves no SDL running.
TEST(StartVideoOnDisplayTest, GlWindowOpenRefusesAnUnreachableDisplay)
{
    const std::string display = FreeXDisplay();
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x("DISPLAY", display.c_str());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    testing::internal::CaptureStderr();
    // GlWindowOpen prefixes its error with the window title and "no display: ", which the check
    // below looks for.
    EXPECT_FALSE(GlWindowOpen("Probe", 64, 48, false));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Probe: no display: cannot open the X display \"" + display + "\""), std::string::npos)
        << errors;
    EXPECT_FALSE(GlWindowIsOpen());
    // Nothing of SDL may stay initialised after the refusal.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

TEST(HeadlessVideoDriverTest, FollowsTheChosenDriverBeforeSdlStarts)
{
    {
        ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
        // Both offscreen and dummy count as headless; x11 does not.
        EXPECT_TRUE(HeadlessVideoDriver());
    }
    {
        ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
        EXPECT_TRUE(HeadlessVideoDriver());
    }
    {
        ScopedEnv driver("SDL_VIDEODRIVER", "x11");
        EXPECT_FALSE(HeadlessVideoDriver());
    }
}

} // namespace
