// Vellomar, the hover-craft racing game. Run from the folder that holds
// `data`. Everything the game writes to the error stream goes to
// "error.txt" there; when the game cannot start, that log is shown on the
// terminal too, so a start without a display says why.
//
// "Vellomar --demo [--laps N] [--seed N] [--seconds N]" runs a demo race
// and prints its results (race/demo_arguments.h); arguments it cannot use
// are told on the terminal with the usage line, and the program exits 2.
#include "game_program.h"

#include "race/demo_arguments.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* kErrorLog = "error.txt";

// Points the error stream at a fresh error.txt; returns a copy of the
// original stream (or -1 when the log cannot be made: the terminal keeps it).
int RedirectErrorStream()
{
    const int log = open(kErrorLog, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log < 0)
        return -1;
    std::fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    dup2(log, STDERR_FILENO);
    close(log);
    return terminal;
}

// Copies error.txt to `terminal` (the process's stderr, kept aside by
// RedirectErrorStream), so a failed start is explained on the terminal.
void ShowErrorLog(int terminal)
{
    std::fflush(stderr);
    std::FILE* log = std::fopen(kErrorLog, "r");
    if (!log)
        return;
    char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, log)) > 0)
        if (write(terminal, buffer, count) < 0)
            break;
    std::fclose(log);
}

} // namespace

int main(int argc, char** argv)
{
    const ProgramArguments arguments = ParseProgramArguments(argc, argv);
    if (arguments.mode == ProgramMode::BadArguments) {
        std::fprintf(stderr, "Vellomar: %s\n%s\n", arguments.problem.c_str(), kProgramUsage);
        return 2;
    }
    std::optional<DemoOptions> demo;
    if (arguments.mode == ProgramMode::Demo)
        demo = arguments.demo;
    const int terminal = RedirectErrorStream();
    int status;
    {
        GameProgram program(demo);
        status = program.Run();
    }
    if (status != 0 && terminal >= 0)
        ShowErrorLog(terminal);
    return status;
}
