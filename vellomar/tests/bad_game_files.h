#pragma once
// The game's side of the bad-data-file tables: a scratch copy of data/ that
// every case of one test program damages in turn, and the checks every case
// makes on how a run of the real Vellomar ended.
//
// The copy differs from the shipped data/ in three ways, so a case gets
// where it is going quickly: a 640 x 480 window, intro screens of 0.3 s, and
// score files holding a full table (as after some play).
#include "bad_file_run.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bad_game_files {

namespace fs = std::filesystem;

// A file of the table and the damages after which it is still a file the
// game reads as meant, so it has nothing to tell (`why` says why).
struct BadFile {
    friend void PrintTo(const BadFile& file, std::ostream* out) { *out << file.path; }

    const char* path; // under the run folder, with '/'
    std::vector<Damage> stillGood = {};
    const char* why = "";
};

// The menu is reached once its music or its settings file is opened (one of
// them is intact in every case).
inline bool MenuReached(OpenWatch& opened)
{
    return opened.Opened("Intro - Dark Fire.mp3") || opened.Opened("menucfg.cfg");
}

class GameFolder : public ScratchFolder {
public:
    explicit GameFolder(const std::string& tag) : ScratchFolder(tag)
    {
        CopyShippedData();
        Edit("data/cfg/app.asm", "Wait Time= 4000", "Wait Time= 300");
        Edit("data/cfg/stconfig.cfg", "Screen_Width = 1024", "Screen_Width = 640");
        Edit("data/cfg/stconfig.cfg", "Screen_Height = 768", "Screen_Height = 480");
        std::string table;
        for (int place = 1; place <= 10; ++place)
            table += "AB" + std::string(1, static_cast<char>('A' + place)) + " " + std::to_string(40000 + place * 1500) + "\n";
        for (const char* scores : {"data/topRaces.txt", "data/topLaps.txt"})
            WriteWholeFile(Path() / scores, table);
        for (const char* scores : {"data/topRaces.txt", "data/topLaps.txt"})
            m_Intact[scores] = table;
    }

    // Damages one file (remembering its intact bytes for Restore).
    void Damage(const std::string& file, ::Damage damage)
    {
        if (!m_Intact.count(file))
            m_Intact[file] = ReadWholeFile(Path() / file);
        DamageFile(Path() / file, m_Intact[file], damage);
    }
    // Puts back every file damaged or rewritten (the score files) and
    // removes the run's log.
    void Restore()
    {
        for (const auto& [file, bytes] : m_Intact)
            WriteWholeFile(Path() / file, bytes);
        fs::remove(Path() / "error.txt");
        fs::remove(Path() / "output.txt");
    }
    // What the run wrote: error.txt (the game's error stream) and
    // output.txt (the terminal: the start-up failure copy of the log).
    std::string Log() const { return ReadWholeFile(Path() / "error.txt") + ReadWholeFile(Path() / "output.txt"); }

    std::vector<fs::path> DataFolders() const
    {
        std::vector<fs::path> folders;
        for (const auto& entry : fs::recursive_directory_iterator(Path() / "data"))
            if (entry.is_directory())
                folders.push_back(entry.path());
        folders.push_back(Path() / "data");
        return folders;
    }

private:
    void Edit(const std::string& file, const std::string& from, const std::string& to)
    {
        std::string text = ReadWholeFile(Path() / file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " no longer holds " << from;
        text.replace(at, from.size(), to);
        WriteWholeFile(Path() / file, text);
    }

    std::map<std::string, std::string> m_Intact;
};

// Prints how a case ended as one line of the table and makes the checks
// every case makes: no signal, no sanitizer report, no hang; a program that ran until
// it was told to quit quits with 0; the log names the damaged file unless
// the damage left a file the game reads as meant.
inline void CheckRun(ProgramRun& run, bool ranUntilQuit, const std::string& log, const BadFile& file,
                     Damage damage, const std::string& outcome)
{
    const std::string name = FileNameOf(file.path);
    const bool named = log.find(name) != std::string::npos;
    bool stillGood = false;
    for (Damage d : file.stillGood)
        stillGood = stillGood || d == damage;
    std::printf("[table] %-38s %-12s -> %s; %s\n", file.path, DamageName(damage), outcome.c_str(),
                named ? "message names the file" : stillGood ? "nothing told (still a good file)" : "NOTHING TOLD");
    std::fflush(stdout);

    EXPECT_TRUE(run.Ended()) << "hung: still running after it was told to quit; " << run.ThreadStacks();
    EXPECT_EQ(run.Signal(), 0) << "ended by signal " << run.Signal() << "\n" << log;
    EXPECT_FALSE(HoldsSanitizerReport(log)) << log;
    if (ranUntilQuit) {
        EXPECT_EQ(run.ExitStatus(), 0) << "quit asked, but it ended with status " << run.ExitStatus() << "\n" << log;
    }
    if (!stillGood) {
        EXPECT_TRUE(named) << "no message names " << name << "; the log:\n" << log;
    }
}

// One case: damages the file, starts the game (VELLOMAR_PATH) in the folder
// with `environment`, waits for the menu, lets `fromTheMenu` drive it and
// say where the game is ("in the menu", "racing"), asks a game still running
// to quit (SIGTERM) and makes the checks of CheckRun.
inline void RunGameCase(GameFolder& folder, const BadFile& file, Damage damage,
                        const std::vector<ProgramRun::Setting>& environment,
                        const std::function<std::string(ProgramRun&, OpenWatch&)>& fromTheMenu)
{
    SCOPED_TRACE(std::string(file.path) + " " + DamageName(damage));
    folder.Restore();
    folder.Damage(file.path, damage);
    OpenWatch opened(folder.DataFolders());
    ProgramRun run(VELLOMAR_PATH, {}, folder.Path(), environment, folder.Path() / "output.txt");
    std::string outcome;
    bool ranUntilQuit = false;
    run.WaitUntil(30, [&] { return MenuReached(opened); });
    if (!run.Ended() && MenuReached(opened)) {
        const std::string where = fromTheMenu(run, opened);
        if (!run.Ended()) {
            ranUntilQuit = true;
            run.Terminate();
            run.WaitUntil(15);
            outcome = where + ", quit " + std::to_string(run.ExitStatus());
        } else {
            outcome = "ended " + where + ", status " + std::to_string(run.ExitStatus());
        }
    } else if (run.Ended()) {
        outcome = "exited by itself, status " + std::to_string(run.ExitStatus());
    } else {
        ADD_FAILURE() << "still not in the menu after 30 s";
        outcome = "stuck before the menu";
        run.Terminate();
        run.WaitUntil(15);
    }
    if (!run.Ended())
        outcome = "HUNG: still running after SIGTERM";
    else if (run.Signal() != 0)
        outcome = "KILLED by signal " + std::to_string(run.Signal());
    CheckRun(run, ranUntilQuit, folder.Log(), file, damage, outcome);
}

} // namespace bad_game_files
