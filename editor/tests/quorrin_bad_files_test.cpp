// Quorrin started on a copy of data/ in which one file it reads (its
// cursor, effects, lamp, tube textures, and the track Ctrl+L loads) is
// missing, empty, cut off half way or noise. Each case runs the real editor
// headless on scripted keys that travel through SDL's event queue as a
// user's do: load the track, fly through the tube, switch modes, Escape.
// Every case must end in a message naming the file and an editor that
// either ran to the Escape and quit with 0 or exited by itself; never a
// signal, a sanitizer report or a hang. The table of outcomes is printed as
// "[table]" lines.
#include "bad_file_run.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

struct EditorFile {
    friend void PrintTo(const EditorFile& file, std::ostream* out) { *out << file.path; }
    const char* path; // under the run folder, with '/'
};

const EditorFile kEditorFiles[] = {
    {"data/gob/race00.trk"},      {"data/images/cursor.tga"},  {"data/shaders/default.fx"},
    {"data/shaders/default.ann"}, {"data/objects/light.gob"},  {"data/models/lamp.x"},
    {"data/shaders/lighting.fx"}, {"data/images/medrust3.bmp"}, {"data/images/checkers.bmp"},
};

// Ctrl+L loads the track, F10 flies through the tube (forwards with '='
// held), F2 switches to moving points, Escape quits.
constexpr const char* kScript = "wait 2\nhold Left_Ctrl\npress L\nlet Left_Ctrl\nwait 5\n"
                                "press F10\nhold =\nwait 20\nlet =\npress F2\nwait 3\npress Escape\n";

class QuorrinWithBadFile : public ::testing::TestWithParam<EditorFile> {
protected:
    static void SetUpTestSuite()
    {
        s_Folder = new ScratchFolder("quorrin_bad_files");
        s_Folder->CopyShippedData();
        WriteWholeFile(s_Folder->Path() / "script.txt", kScript);
    }
    static void TearDownTestSuite()
    {
        delete s_Folder;
        s_Folder = nullptr;
    }
    static inline ScratchFolder* s_Folder = nullptr;
};

TEST_P(QuorrinWithBadFile, NamesTheFileAndRunsOrExitsCleanly)
{
    const std::string path = GetParam().path;
    const fs::path file = s_Folder->Path() / path;
    const std::string name = FileNameOf(path);
    const std::string intact = ReadWholeFile(file);
    for (Damage damage : kAllDamages) {
        SCOPED_TRACE(path + " " + DamageName(damage));
        DamageFile(file, intact, damage);
        const fs::path output = s_Folder->Path() / "output.txt";
        ProgramRun run(QUORRIN_PATH, {"--script", "script.txt"}, s_Folder->Path(),
                       {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}, {"SDL_NO_SIGNAL_HANDLERS", nullptr}},
                       output);
        run.WaitUntil(60);
        if (!run.Ended()) {
            run.Terminate();
            run.WaitUntil(10);
        }
        const std::string log = ReadWholeFile(output);
        const bool named = log.find(name) != std::string::npos;
        std::string outcome = "ran the script, quit on Escape with " + std::to_string(run.ExitStatus());
        if (!run.Ended())
            outcome = "HUNG";
        else if (run.Signal() != 0)
            outcome = "KILLED by signal " + std::to_string(run.Signal());
        std::printf("[table] %-38s %-12s -> %s; %s\n", path.c_str(), DamageName(damage), outcome.c_str(),
                    named ? "message names the file" : "NOTHING TOLD");
        std::fflush(stdout);

        EXPECT_TRUE(run.Ended()) << "hung: the script's Escape did not end it within 60 s; " << run.ThreadStacks();
        EXPECT_EQ(run.Signal(), 0) << log;
        EXPECT_FALSE(HoldsSanitizerReport(log)) << log;
        EXPECT_EQ(run.ExitStatus(), 0) << log;
        EXPECT_TRUE(named) << "no message names " << name << "; the log:\n" << log;
    }
    WriteWholeFile(file, intact);
}

INSTANTIATE_TEST_SUITE_P(Files, QuorrinWithBadFile, ::testing::ValuesIn(kEditorFiles),
                         [](const ::testing::TestParamInfo<EditorFile>& info) { return TestNameOf(info.param.path); });

} // namespace
