/*
 * Turns the command line into a program mode and the demo options. The first argument must be
 * "--demo"; after it the arguments are read as name and value pairs. Each value is checked against
 * its option's range before it is stored. The first wrong argument ends the parse with a
 * BadArguments result whose problem names that argument.
 */
#include "race/demo_arguments.h"

#include "race/race_values.h"

#include <cstdint>
#include <limits>

namespace {

// A whole number of plain decimal digits within [low, high], or false.
bool ReadNumber(const char* text, int64_t low, int64_t high, int64_t& value)
{
    // Leading zeros are accepted, so "007" reads as 7; a sign, space or other character is
    // refused.
    if (!text || !*text)
        return false;
    value = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9')
            return false;
        value = value * 10 + (*c - '0');
        // Checking after each digit stops the value before it can grow past int64_t: the largest
        // high, 4294967295, times 10 plus 9 still fits.
        if (value > high)
            return false;
    }
    return value >= low;
}

ProgramArguments Bad(std::string problem)
{
    ProgramArguments arguments;
    arguments.mode = ProgramMode::BadArguments;
    arguments.problem = std::move(problem);
    return arguments;
}

} // namespace

ProgramArguments ParseProgramArguments(int argc, const char* const* argv)
{
    ProgramArguments arguments;
    if (argc <= 1)
        return arguments;
    if (std::string(argv[1]) != "--demo")
        return Bad(std::string("unknown argument ") + argv[1]);
    arguments.mode = ProgramMode::Demo;
    struct NumberOption {
        const char* name;
        int64_t low, high;
    };
    constexpr NumberOption kLaps{"--laps", kMinLaps, kMaxLaps};
    constexpr NumberOption kSeed{"--seed", 0, std::numeric_limits<unsigned>::max()};
    constexpr NumberOption kSeconds{"--seconds", 1, std::numeric_limits<int>::max()};
    // Options are taken two at a time, a name and then its number, so "--laps 5 --seed 12" reads i
    // = 2 and then i = 4. A later pair for the same name overwrites the earlier value.
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        const NumberOption* option = nullptr;
        for (const NumberOption* known : {&kLaps, &kSeed, &kSeconds})
            if (name == known->name)
                option = known;
        if (!option)
            return Bad("unknown argument " + name);
        if (i + 1 >= argc)
            return Bad(name + " needs a number");
        int64_t value = 0;
        if (!ReadNumber(argv[i + 1], option->low, option->high, value))
            return Bad(name + " takes a whole number from " + std::to_string(option->low) + " to " +
                       std::to_string(option->high) + ", not " + argv[i + 1]);
        // The option is recognised by its address among the three constants, not by comparing the
        // name again.
        if (option == &kLaps)
            arguments.demo.laps = static_cast<int>(value);
        else if (option == &kSeed)
            arguments.demo.seed = static_cast<unsigned>(value);
        else
            arguments.demo.seconds = static_cast<int>(value);
    }
    return arguments;
}
