// The generator run afresh must agree with the committed data tree: the game
// runs from a clone without a generation step, so a change to the generator
// that is not regenerated and committed shows up here.
#include "content.h"
#include "data_tree.h"
#include "sound_files.h"
#include "track/race_track.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool IsText(const std::string& name)
{
    for (const char* ext : {".cfg", ".asm", ".gob", ".goa", ".psys", ".x", ".m3u"})
        if (name.ends_with(ext))
            return true;
    return false;
}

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
    explicit GeneratedTree(const std::string& name)
        : root(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        fs::remove_all(root);
        ContentOptions options;
        options.audio = false; // MP3 encoding would dominate the test's time
        generated = GenerateContent(root.string(), options);
    }
    ~GeneratedTree() { fs::remove_all(root); }
    fs::path Path(const std::string& name) const { return root / name; }

    fs::path root;
    bool generated = false;
};

// One generation, checked in several ways: each test case runs in its own
// process, so splitting these would generate the tree once per case.
TEST(GeneratorOutput, AgreesWithTheCommittedTree)
{
    GeneratedTree tree("contentgen_output_test");
    ASSERT_TRUE(tree.generated);

    std::set<std::string> generated = OwnedFiles(tree.root);
    std::set<std::string> committed = OwnedFiles(fs::current_path());
    for (const std::string& sound : SoundFileNames())
        generated.insert("data/sound/" + sound); // audio is checked by presence only
    for (const std::string& name : generated)
        EXPECT_TRUE(committed.count(name)) << name << " is generated but not committed";
    for (const std::string& name : committed)
        EXPECT_TRUE(generated.count(name)) << name << " is committed but no longer generated";

    for (const std::string& name : OwnedFiles(tree.root)) {
        if (IsText(name)) {
            EXPECT_EQ(ReadText(tree.Path(name).string()), ReadText(name)) << name << " differs: regenerate data/";
        } else if (name.starts_with("data/images/")) {
            int gw = 0, gh = 0, gc = 0, cw = 0, ch = 0, cc = 0;
            ASSERT_TRUE(stbi_info(tree.Path(name).c_str(), &gw, &gh, &gc)) << name;
            ASSERT_TRUE(stbi_info(name.c_str(), &cw, &ch, &cc)) << name << " is not a readable image";
            EXPECT_EQ(gw, cw) << name;
            EXPECT_EQ(gh, ch) << name;
        }
    }

    RaceTrack fresh, stored;
    std::string whyNot;
    ASSERT_TRUE(fresh.Load(tree.Path("data/gob/race00.trk").string(), &whyNot)) << whyNot;
    ASSERT_TRUE(stored.Load("data\\gob\\race00.trk", &whyNot)) << whyNot;
    ASSERT_EQ(fresh.CentreLine().PointCount(), stored.CentreLine().PointCount());
    for (int i = 0; i < stored.CentreLine().PointCount(); ++i) {
        EXPECT_EQ(fresh.CentreLine().ControlPoint(i).x, stored.CentreLine().ControlPoint(i).x) << i;
        EXPECT_EQ(fresh.CentreLine().ControlPoint(i).y, stored.CentreLine().ControlPoint(i).y) << i;
    }
    EXPECT_EQ(fresh.m_Sections.Count(), stored.m_Sections.Count());
}

TEST(GeneratorOutput, RunsTwiceToTheSameBytes)
{
    GeneratedTree first("contentgen_first_run"), second("contentgen_second_run");
    ASSERT_TRUE(first.generated && second.generated);
    for (const std::string& name : OwnedFiles(first.root))
        EXPECT_EQ(ReadText(first.Path(name).string()), ReadText(second.Path(name).string())) << name;
}
