#pragma once
// Vellomar's command line: no arguments start the game; "--demo" starts a
// demo race (race/demo_race.h), optionally with "--laps N" (1 to 99),
// "--seed N" (0 to 4294967295) and "--seconds N" (1 or more). Numbers are
// plain decimal digits; an option given twice keeps its last value.
#include "race/demo_race.h"

#include <string>

inline constexpr char kProgramUsage[] = "usage: Vellomar [--demo [--laps N] [--seed N] [--seconds N]]";

enum class ProgramMode { Game, Demo, BadArguments };

struct ProgramArguments {
    ProgramMode mode = ProgramMode::Game;
    DemoOptions demo;    // meaningful in Demo mode
    std::string problem; // in BadArguments mode: which argument is wrong and why
};

// Reads argv[1] .. argv[argc - 1] (argv[0], the program, is skipped).
ProgramArguments ParseProgramArguments(int argc, const char* const* argv);
