// Vellomar on a copy of data/ in which one file read on the way into a race
// is missing, empty, cut off half way or noise. Each case runs the real game
// on one Xvfb screen and drives it with real keys as a player does (Enter on
// "RACE", Enter on the racer selection), then lets the race, or the menu
// that refused it, run for a while and asks the game to quit as the window
// system does (SIGTERM). Every case must end in a message naming the file
// and a game that is racing or back in the menu and quits with 0; never a
// signal, a sanitizer report or a hang. What the screen showed at the end is
// kept as bad_files/<file>_<damage>.png in the build folder; the table of
// outcomes is printed as "[table]" lines.
#include "bad_game_files.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using namespace bad_game_files;

const BadFile kRaceFiles[] = {
    {"data/gob/race00.trk"},
    {"data/objects/bluestreak.goa"},    // the player's racer (the first one offered)
    {"data/objects/nuclearfalcon.goa"}, // a computer's racer
    {"data/objects/speedsphere.goa"},   // a pickup
    {"data/objects/bluestreak.gob"},
    {"data/models/bluestreak.x"},
    {"data/ps/trail_bluestreak.psys"},
    {"data/objects/hudspeed.gob"},
    {"data/shaders/lighting_tube.fx"},
};

// The race is built once the last picture of its HUD is opened.
constexpr const char* kRaceBuiltMarker = "hudfourth.png";

bool NeedsXvfb()
{
    if (Installed("Xvfb") && Installed("xdotool"))
        return false;
    if (RunningInCi())
        ADD_FAILURE() << "Xvfb or xdotool is missing, though CI installs both (scripts/install-deps.sh)";
    return true;
}

class RaceWithBadFile : public ::testing::TestWithParam<BadFile> {
protected:
    static void SetUpTestSuite()
    {
        s_Folder = new GameFolder("vellomar_bad_race_files");
        s_Server = new XvfbServer(640, 480);
    }
    static void TearDownTestSuite()
    {
        delete s_Server;
        delete s_Folder;
        s_Server = nullptr;
        s_Folder = nullptr;
    }
    // Presses a key and holds it for several frames, as a player does.
    static void Key(const std::string& key)
    {
        Output("DISPLAY=" + s_Server->Display() + " xdotool keydown " + key + " sleep 0.15 keyup " + key);
    }
    static void Shot(const std::string& name)
    {
        const fs::path folder = VELLOMAR_BAD_FILES_OUTPUT;
        fs::create_directories(folder);
        std::system((std::string(X_SCREENSHOT_PATH) + " " + s_Server->Display() + " '" + (folder / name).string() +
                     ".png' 2>/dev/null")
                        .c_str());
    }
    static inline GameFolder* s_Folder = nullptr;
    static inline XvfbServer* s_Server = nullptr;
};

TEST_P(RaceWithBadFile, NamesTheFileAndRacesOrStaysInTheMenu)
{
    if (NeedsXvfb())
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/packages.txt)";
    ASSERT_TRUE(s_Server->Running());
    const BadFile& file = GetParam();
    const std::string name = FileNameOf(file.path);
    // Messages only in the log: SDL shows an X11 box from a forked copy of
    // the game, which can deadlock in the sanitizer build (message_box.cpp).
    const std::vector<ProgramRun::Setting> onXvfb = {{"DISPLAY", s_Server->Display().c_str()},
                                                     {"SDL_VIDEODRIVER", "x11"},
                                                     {"VELLOMAR_NO_MESSAGE_BOXES", "1"},
                                                     {"ALSOFT_DRIVERS", "null"},
                                                     {"SDL_NO_SIGNAL_HANDLERS", nullptr}};
    for (Damage damage : kAllDamages)
        RunGameCase(*s_Folder, file, damage, onXvfb, [&](ProgramRun& run, OpenWatch& opened) {
            // Enter on "RACE" opens the racer selection, Enter there starts
            // the race, which first reads the track. A key pressed while the
            // torus still turns is not taken: Enter again until it is.
            auto raceTried = [&] {
                return opened.Opened("race00.trk") || s_Folder->Log().find("race00.trk") != std::string::npos;
            };
            for (int press = 0; press < 6 && !run.Ended() && !raceTried(); ++press) {
                run.WaitUntil(0.9);
                Key("Return");
            }
            run.WaitUntil(1.0, raceTried);
            // Built, or refused with a message (then given two seconds to
            // show that the race is not built after all).
            const auto tried = std::chrono::steady_clock::now();
            run.WaitUntil(20, [&] {
                return opened.Opened(kRaceBuiltMarker) ||
                       (s_Folder->Log().find(name) != std::string::npos &&
                        std::chrono::steady_clock::now() - tried > std::chrono::seconds(2));
            });
            run.WaitUntil(2.5); // racing, or in the menu, for a while
            if (!run.Ended())
                Shot(TestNameOf(name) + "_" + TestNameOf(DamageName(damage)));
            return std::string(opened.Opened(kRaceBuiltMarker) ? "racing" : "in the menu");
        });
    s_Folder->Restore();
}

INSTANTIATE_TEST_SUITE_P(Files, RaceWithBadFile, ::testing::ValuesIn(kRaceFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return TestNameOf(info.param.path); });

} // namespace
