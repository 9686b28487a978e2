#include "platform/gl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Closing the window shuts SDL down altogether (SDL_Quit, which alone closes
// what SDL opened for itself, such as its session-bus connection). SDL_Quit
// is told from stopping single subsystems by what only it does: it forgets
// the hints set through SDL_SetHint.
TEST(GlWindowTest, ClosingTheWindowShutsSdlDown)
{
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(GlWindowOpen("Vellomar test", 64, 48, false)) << "round " << round;
        SDL_SetHint("VELLOMAR_TEST_HINT", "set");
        GlWindowClose();
        EXPECT_FALSE(GlWindowIsOpen());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
        EXPECT_EQ(SDL_GetHint("VELLOMAR_TEST_HINT"), nullptr) << "SDL_Quit ran";
    }
}

} // namespace
