// Real keys and mouse motion through a real X server: Xvfb runs the game's
// window, xdotool presses keys and moves the mouse on it, and the window's
// program reports what the input manager saw. This covers what pushed SDL
// events cannot: X key codes through SDL's scancodes into the game's key
// codes, the captured mouse, and the window's place on the screen.
#include "input/key_codes.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

TEST(X11InputTest, RealKeysAndMouseMotionReachTheInputManager)
{
    if (!Installed("Xvfb") || !Installed("xdotool")) {
        if (RunningInCi())
            FAIL() << "Xvfb or xdotool is missing, though CI installs both (scripts/install-deps.sh)";
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/packages.txt)";
    }
    XvfbServer server;
    ASSERT_TRUE(server.Running());
    const std::string env = "DISPLAY=" + server.Display() + " SDL_VIDEODRIVER=x11 ";

    FILE* probe = popen((env + "timeout -k 5 20 " X11_INPUT_PROBE " 2>&1").c_str(), "r");
    ASSERT_NE(probe, nullptr);
    char line[256];
    ASSERT_NE(std::fgets(line, sizeof line, probe), nullptr);
    ASSERT_STREQ(line, "ready\n");

    // A borderless window at the top-left corner of the screen.
    const std::string geometry =
        Output(env + "xdotool search --sync --name 'Vellomar input probe' getwindowgeometry");
    EXPECT_NE(geometry.find("Position: 0,0"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Geometry: 200x150"), std::string::npos) << geometry;

    // The pointer is put over the window, then moved by (30, -20) while the
    // window captures it. Each key is held for a few frames, except F2,
    // which is tapped (pressed and released at once, within one frame).
    std::string keys = env + "xdotool mousemove 100 75 sleep 0.2 mousemove_relative -- 30 -20 sleep 0.2";
    for (const char* key : {"a", "F1", "KP_Enter", "Return", "equal"})
        keys += std::string(" keydown ") + key + " sleep 0.1 keyup " + key + " sleep 0.1";
    keys += " key --delay 0 F2 sleep 0.1 keydown Escape sleep 0.1 keyup Escape";
    ASSERT_EQ(std::system(keys.c_str()), 0);

    std::vector<std::string> lines;
    int movedX = 0, movedY = 0;
    while (std::fgets(line, sizeof line, probe)) {
        int x = 0, y = 0;
        if (std::sscanf(line, "moved %d %d", &x, &y) == 2) {
            movedX += x;
            movedY += y;
        } else {
            lines.emplace_back(line);
        }
    }
    const int status = pclose(probe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "Escape ends the probe";

    std::vector<std::string> expected;
    for (int code : {Key::A, Key::F1, Key::NumpadEnter, Key::Return, Key::Equals, Key::F2, Key::Escape})
        expected.push_back("released " + std::to_string(code + 1) + "\n");
    expected.push_back("captured\n");
    EXPECT_EQ(lines, expected);
    // The captured mouse reports the motion itself, not a pointer position.
    EXPECT_EQ(movedX, 30);
    EXPECT_EQ(movedY, -20);
}

} // namespace
