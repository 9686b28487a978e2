#include "platform/display_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears one environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_Name(name)
    {
        if (const char* old = std::getenv(name))
            m_Old = old;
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
    std::optional<std::string> m_Old;
};

struct DisplayCase {
    const char* videoDriver;
    const char* display;
    const char* waylandDisplay;
    bool windowPossible;
};

void PrintTo(const DisplayCase& c, std::ostream* out)
{
    *out << "driver=" << (c.videoDriver ? c.videoDriver : "unset") << ",DISPLAY=" << (c.display ? c.display : "unset")
         << ",WAYLAND_DISPLAY=" << (c.waylandDisplay ? c.waylandDisplay : "unset");
}

class MissingDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(MissingDisplayTest, AWindowNeedsADisplayOrAnExplicitDriver)
{
    const DisplayCase& c = GetParam();
    ScopedEnv driver("SDL_VIDEODRIVER", c.videoDriver);
    ScopedEnv display("DISPLAY", c.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", c.waylandDisplay);
    const std::string reason = MissingDisplayReason();
    if (c.windowPossible)
        EXPECT_EQ(reason, "");
    else
        EXPECT_EQ(reason, "DISPLAY is not set");
}

INSTANTIATE_TEST_SUITE_P(Environments, MissingDisplayTest,
                         ::testing::Values(DisplayCase{nullptr, nullptr, nullptr, false},
                                           DisplayCase{nullptr, "", "", false},
                                           DisplayCase{nullptr, ":0", nullptr, true},
                                           DisplayCase{nullptr, nullptr, "wayland-0", true},
                                           DisplayCase{"offscreen", nullptr, nullptr, true},
                                           DisplayCase{"x11", ":1", nullptr, true}));

TEST(HeadlessVideoDriverTest, FollowsTheChosenDriverBeforeSdlStarts)
{
    {
        ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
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
