// Vellomar started on a copy of data/ in which one file read at start-up or
// on the way into the menu is missing, empty, cut off half way or noise.
// Each case runs the real game headless (offscreen video, OpenAL's null
// output) until it is in the menu and has drawn for a while, then asks it to
// quit as the window system does (SIGTERM). Every case must end in a message
// naming the file and either a clean exit of the game's own or a running
// game that quits with 0; never a signal, a sanitizer report or a hang.
// The table of outcomes is printed as "[table]" lines.
#include "bad_game_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace bad_game_files;

const BadFile kStartUpFiles[] = {
    {"data/cfg/stconfig.cfg"},
    {"data/cfg/app.asm"},
    {"data/topRaces.txt", {Damage::Missing}, "a missing table is generated"},
    {"data/topLaps.txt", {Damage::Missing}, "a missing table is generated"},
    {"data/sound/intro.wav"},
    {"data/objects/intro1.gob"},
    {"data/models/intro1.x"},
    {"data/images/intro1.png"},
    {"data/shaders/default.fx"},
    {"data/shaders/default.ann"},
    {"data/sound/Intro - Dark Fire.mp3", {Damage::Truncated}, "an MP3 cut between frames is a shorter MP3"},
    {"data/cfg/menucfg.cfg"},
    {"data/objects/menubg.gob"},
    {"data/objects/torus.gob"},
    {"data/objects/bluestreak_showcase.gob"},
    {"data/objects/hudstat.gob"},
    {"data/objects/fireforce.goa"},
    {"data/shaders/lighting.fx"},
};

class GameStartUpWithBadFile : public ::testing::TestWithParam<BadFile> {
protected:
    static void SetUpTestSuite() { s_Folder = new GameFolder("vellomar_bad_files"); }
    static void TearDownTestSuite()
    {
        delete s_Folder;
        s_Folder = nullptr;
    }
    static inline GameFolder* s_Folder = nullptr;
};

TEST_P(GameStartUpWithBadFile, NamesTheFileAndRunsOrExitsCleanly)
{
    const BadFile& file = GetParam();
    const std::vector<ProgramRun::Setting> headless = {
        {"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}, {"SDL_NO_SIGNAL_HANDLERS", nullptr}};
    for (Damage damage : kAllDamages)
        RunGameCase(*s_Folder, file, damage, headless, [](ProgramRun& run, OpenWatch&) {
            run.WaitUntil(1.5); // the menu is built and drawn for a while
            return std::string("in the menu");
        });
    s_Folder->Restore();
}

INSTANTIATE_TEST_SUITE_P(Files, GameStartUpWithBadFile, ::testing::ValuesIn(kStartUpFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return TestNameOf(info.param.path); });

} // namespace
