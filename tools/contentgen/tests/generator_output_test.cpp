// The generator run afresh must write the committed data tree byte for byte:
// the game runs from a clone without a generation step, so a change to the
// generator that is not regenerated and committed shows up here. Every file is
// compared by its bytes, the MP3s too: libmp3lame encodes the same samples to
// the same bytes on every run (an encoder other than Debian 12's may not).
#include "content.h"
#include "data_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Files the generator owns in a tree: all but the effect files, which are
// written by hand, and the high-score tables the game writes at exit.
std::set<std::string> OwnedFiles(const fs::path& root)
{
    std::set<std::string> names;
    fs::path data = root / "data";
    for (const std::string& path : FilesUnder(data.string())) {
        std::string name = fs::relative(path, root).generic_string();
        if (!name.starts_with("data/shaders/") && !name.starts_with("data/top"))
            names.insert(name);
    }
    return names;
}

} // namespace

// Generates into a fresh temporary folder and removes it afterwards.
struct GeneratedTree {
    // The process id keeps concurrent test runs out of each other's folders.
    GeneratedTree(const std::string& name, bool audio)
        : root(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        fs::remove_all(root);
        ContentOptions options;
        options.audio = audio;
        generated = GenerateContent(root.string(), options);
    }
    ~GeneratedTree() { fs::remove_all(root); }
    fs::path Path(const std::string& name) const { return root / name; }

    fs::path root;
    bool generated = false;
};

// Sounds and music included: about five of the test's six seconds.
TEST(GeneratorOutput, WritesTheCommittedTreeByteForByte)
{
    GeneratedTree tree("contentgen_output_test", true);
    ASSERT_TRUE(tree.generated);

    std::set<std::string> generated = OwnedFiles(tree.root);
    std::set<std::string> committed = OwnedFiles(fs::current_path());
    for (const std::string& name : generated)
        EXPECT_TRUE(committed.count(name)) << name << " is generated but not committed";
    for (const std::string& name : committed)
        EXPECT_TRUE(generated.count(name)) << name << " is committed but no longer generated";

    for (const std::string& name : generated) {
        if (!committed.count(name))
            continue;
        std::string fresh = ReadText(tree.Path(name).string());
        std::string stored = ReadText(name);
        EXPECT_FALSE(fresh.empty()) << name << " was generated empty";
        // EXPECT_EQ on megabytes of MP3 would print them all; say where they part.
        size_t firstDifference = std::mismatch(fresh.begin(), fresh.end(), stored.begin(), stored.end()).first -
                                 fresh.begin();
        EXPECT_TRUE(fresh == stored) << name << " differs from the committed file at byte " << firstDifference
                                     << " (" << fresh.size() << " bytes generated, " << stored.size()
                                     << " committed): regenerate data/";
    }
}

TEST(GeneratorOutput, RunsTwiceToTheSameBytes)
{
    // Without sounds and music, which the test above compares byte for byte.
    GeneratedTree first("contentgen_first_run", false), second("contentgen_second_run", false);
    ASSERT_TRUE(first.generated && second.generated);
    for (const std::string& name : OwnedFiles(first.root))
        EXPECT_EQ(ReadText(first.Path(name).string()), ReadText(second.Path(name).string())) << name;
}
