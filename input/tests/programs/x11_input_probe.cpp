// Opens the game's window on the X server named by DISPLAY and reports on
// stdout what the input manager sees of real key presses and mouse motion:
// "ready" once the window is up, then "released N" with FirstReleasedKey for
// every frame in which a key went up, "moved X Y" for every frame with mouse
// motion, and "captured" when the mouse is captured at the end. Ends with exit code 0 when Escape is released, 1 when
// the window cannot be opened, 2 after ten seconds without Escape.
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "platform/event_pump.h"
#include "platform/frame_limiter.h"
#include "platform/gl_window.h"
#include "platform/message_box.h"

#include <cstdio>

int main()
{
    SetMessageBoxesHeadless(true);
    if (!GlWindowOpen("Vellomar input probe", 200, 150, false))
        return 1;
    InputManager* input = InputManager::Acquire();
    if (!input->InputInit(GlWindowHandle(), nullptr))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    FrameLimiter limiter;
    constexpr int kFrames = 600; // ten seconds
    for (int frame = 0; frame < kFrames && PumpEvents(); ++frame) {
        input->InputUpdate();
        if (const int first = input->FirstReleasedKey()) {
            std::printf("released %d\n", first);
            std::fflush(stdout);
        }
        int x = 0, y = 0;
        input->MouseMotion(&x, &y);
        if (x || y) {
            std::printf("moved %d %d\n", x, y);
            std::fflush(stdout);
        }
        if (input->KeyReleased(Key::Escape)) {
            if (GlWindowMouseCaptured())
                std::printf("captured\n");
            InputManager::Release();
            GlWindowClose();
            return 0;
        }
        GlWindowPresent();
        limiter.WaitForNextFrame();
    }
    return 2;
}
