// The real Vellomar's demo race, headless (offscreen SDL, OpenAL's null
// output, both set by the test main and passed on to the program), in a
// scratch copy of data/.
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1; // exit status, or -1 when it did not exit normally
    std::string out, err;
};

std::string Read(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Vellomar with `arguments` in `folder`, ended after `seconds` at the latest.
ProgramRun RunVellomar(const fs::path& folder, const std::string& arguments, int seconds)
{
    const std::string command = "cd '" + folder.string() + "' && timeout -k 10 " + std::to_string(seconds) + " '" +
                                VELLOMAR_PATH + "' " + arguments + " > stdout.txt 2> stderr.txt";
    const int raw = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Read(folder / "stdout.txt");
    run.err = Read(folder / "stderr.txt");
    return run;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(VellomarDemo, ASeededOneLapDemoPrintsFourResultLinesNoOpenGlErrorAndWritesNoScores)
{
    ScratchFolder folder("vellomar_demo");
    folder.CopyShippedData();
    // A small window: the software renderer's time goes with the pixels,
    // and the demo draws every frame of its minute or so of race.
    std::ofstream(folder.Path() / "data" / "cfg" / "stconfig.cfg")
        << "Graphics\n\tScreen_Width = 320\n\tScreen_Height = 240\n\tColor_Depth = 32\n\tFull_Screen_Mode = 0\n";
    const ProgramRun run = RunVellomar(folder.Path(), "--demo --laps 1 --seed 7", 280);
    ASSERT_EQ(run.status, 0) << run.out << run.err << Read(folder.Path() / "error.txt");

    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    const std::regex result(R"(^(.+): place ([1-4]), laps (\d+), best lap (\d\d:\d\d:\d\d:\d\d\d|none)$)");
    bool followedFinished = false;
    for (int i = 0; i < 4; ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, result)) << lines[i];
        followedFinished |= match[1] == "Dido Rededo" && match[3] == "1" && match[4] != "none";
    }
    EXPECT_TRUE(followedFinished) << run.out;
    EXPECT_EQ(lines[4], "OpenGL errors: 0");
    // The demo leaves the high-score tables alone.
    EXPECT_FALSE(fs::exists(folder.Path() / "data" / "topLaps.txt"));
    EXPECT_FALSE(fs::exists(folder.Path() / "data" / "topRaces.txt"));
}

TEST(VellomarDemo, BadArgumentsPrintTheUsageAndExitTwoWithoutAWindow)
{
    ScratchFolder folder("vellomar_demo");
    for (const char* arguments : {"--demo --laps 0", "--demo --seed x", "--laps 3", "--demo --seconds"}) {
        SCOPED_TRACE(arguments);
        const ProgramRun run = RunVellomar(folder.Path(), arguments, 30);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find("usage: Vellomar [--demo [--laps N] [--seed N] [--seconds N]]"), std::string::npos)
            << run.err;
        EXPECT_FALSE(fs::exists(folder.Path() / "caps.txt")) << "no window was opened";
    }
}

} // namespace
