// Entry point of every test program. Tests run headless wherever they are
// started from (ctest, a shell, a debugger): SDL draws offscreen, OpenAL
// plays into nothing, and SDL leaves SIGTERM alone so a hung test can be
// killed. Settings already in the environment win, so a test run can still
// be pointed at a real display or sound card.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
    setenv("VELLOMAR_SOURCE_DIR", VELLOMAR_SOURCE_DIR, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
