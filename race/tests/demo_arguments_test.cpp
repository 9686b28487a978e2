// Vellomar's command line: the game, a demo with its options, and the
// arguments it refuses.
#include "race/demo_arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts the program name in front as argv[0], so each case lists only the user's arguments.
ProgramArguments Parse(std::vector<const char*> words)
{
    words.insert(words.begin(), "Vellomar");
    return ParseProgramArguments(static_cast<int>(words.size()), words.data());
}

// Defaults are 3 laps, no seed and 0 seconds. A repeated option keeps its last value, and the seed
// accepts the whole unsigned 32-bit range from 0 to 4294967295.
TEST(DemoArguments, NoArgumentsStartTheGameAndDemoOptionsAreRead)
{
    EXPECT_EQ(Parse({}).mode, ProgramMode::Game);

    const ProgramArguments plain = Parse({"--demo"});
    ASSERT_EQ(plain.mode, ProgramMode::Demo);
    EXPECT_EQ(plain.demo.laps, 3);
    EXPECT_FALSE(plain.demo.seed.has_value());
    EXPECT_EQ(plain.demo.seconds, 0);

    const ProgramArguments full = Parse({"--demo", "--seconds", "1800", "--laps", "99", "--seed", "4294967295"});
    ASSERT_EQ(full.mode, ProgramMode::Demo);
    EXPECT_EQ(full.demo.laps, 99);
    EXPECT_EQ(full.demo.seed, 4294967295u);
    EXPECT_EQ(full.demo.seconds, 1800);

    const ProgramArguments twice = Parse({"--demo", "--laps", "1", "--seed", "0", "--laps", "2"});
    EXPECT_EQ(twice.demo.laps, 2);
    EXPECT_EQ(twice.demo.seed, 0u);
}

// Each case must be refused, and its problem text must contain the named part. Laps must run from
// 1 to 99, seconds must be positive, a sign or trailing text is rejected, and a second --demo is
// unknown.
TEST(DemoArguments, BadArgumentsAreRefusedNamingTheArgument)
{
    const struct {
        std::vector<const char*> words;
        const char* named; // part of the problem text
    } cases[] = {
        {{"--laps", "1"}, "--laps"}, // options without --demo
        {{"--help"}, "--help"},
        {{"--demo", "--laps"}, "--laps needs a number"},
        {{"--demo", "--laps", "0"}, "not 0"},
        {{"--demo", "--laps", "100"}, "from 1 to 99"},
        {{"--demo", "--laps", "1x"}, "not 1x"},
        {{"--demo", "--laps", ""}, "--laps"},
        {{"--demo", "--seed", "-1"}, "not -1"},
        {{"--demo", "--seed", "4294967296"}, "--seed"},
        {{"--demo", "--seed", "99999999999999999999999"}, "--seed"},
        {{"--demo", "--seconds", "0"}, "--seconds"},
        {{"--demo", "--seconds", "+5"}, "not +5"},
        {{"--demo", "--speed", "2"}, "unknown argument --speed"},
        {{"--demo", "--demo"}, "unknown argument --demo"},
    };
    for (const auto& c : cases) {
        const ProgramArguments arguments = Parse(c.words);
        // Labels any failure with the case's named text, so it is clear which case broke.
        SCOPED_TRACE(c.named);
        EXPECT_EQ(arguments.mode, ProgramMode::BadArguments);
        EXPECT_NE(arguments.problem.find(c.named), std::string::npos) << arguments.problem;
    }
}

} // namespace
