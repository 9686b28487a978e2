// The race from the countdown to the score files, through the real programs'
// parts: race_e2e (tests/programs) runs in a scratch folder whose data folder
// links to the shipped data, so the repository's own data is never written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HasLine(const std::string& text, const std::string& part)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(RaceEndToEnd, OneLapWithThrustHeldFinishesShowsTheTimesAndTheInitialsLandInTheScoreFiles)
{
    const fs::path folder = fs::temp_directory_path() / ("race_e2e_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    for (const fs::directory_entry& entry : fs::directory_iterator(VELLOMAR_DATA_DIR))
        fs::create_directory_symlink(entry.path(), folder / "data" / entry.path().filename());
    const fs::path shots = RACE_E2E_SHOTS;
    fs::remove_all(shots);
    fs::create_directories(shots);

    const std::string command = "cd '" + folder.string() + "' && SDL_NO_SIGNAL_HANDLERS=1 timeout -k 10 400 '" +
                                RACE_E2E_PATH + "' '" + shots.string() + "' > '" + (shots / "log.txt").string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = Read(shots / "log.txt");
    ASSERT_EQ(status, 0) << log;

    const std::string countdown = Read(shots / "countdown.txt");
    EXPECT_TRUE(HasLine(countdown, " 3") || HasLine(countdown, " 2")) << countdown;
    const std::string race = Read(shots / "race.txt");
    EXPECT_TRUE(HasLine(race, "Time: 00:00:0")) << race;
    EXPECT_TRUE(HasLine(race, "Laps: 0 / 1")) << race;

    const std::string results = Read(shots / "results.txt");
    EXPECT_TRUE(HasLine(results, "YOU WIN!!") || HasLine(results, "YOU LOSE!")) << results;
    EXPECT_TRUE(HasLine(results, "RACE TIMES")) << results;
    EXPECT_TRUE(HasLine(results, "Lap 1: 00:00:")) << results;
    EXPECT_FALSE(HasLine(results, "Lap 2:")) << results;
    EXPECT_TRUE(HasLine(results, "Total: 00:00:")) << results;
    EXPECT_TRUE(HasLine(results, "Press ESC to go to Menu")) << results;

    const std::string tables = Read(shots / "tables.txt");
    EXPECT_TRUE(HasLine(tables, "Top Laps")) << tables;
    EXPECT_TRUE(HasLine(tables, "AZB    00:00:")) << tables;

    // Written when the program ended: the lap in top laps, the race in top
    // races only for a win. Neither is a link into the repository's data.
    ASSERT_FALSE(fs::is_symlink(folder / "data" / "topLaps.txt"));
    const std::string topLaps = Read(folder / "data" / "topLaps.txt");
    EXPECT_TRUE(HasLine(topLaps, "AZB ")) << topLaps;
    const std::string topRaces = Read(folder / "data" / "topRaces.txt");
    EXPECT_EQ(HasLine(topRaces, "AZB "), HasLine(results, "YOU WIN!!")) << topRaces;

    for (const char* shot : {"countdown.png", "race.png", "results.png", "tables.png"})
        EXPECT_GT(fs::file_size(shots / shot), 1000u) << shot;
    fs::remove_all(folder);
}

} // namespace
