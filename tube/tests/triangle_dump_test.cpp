#include "tube/triangle_dump.h"

#include "tube/tube_mesh.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::string kSeparator = "\n" + std::string(65, '-') + "\n";

// The dump as the triangles it should list, t0, t1, ... of a list of n triangles
// whose triangle i is (3i, 3i + 1, 3i + 2).
std::string ExpectedDump(int triangles)
{
    std::string text;
    for (int line = 0; line < 3; ++line) {
        for (int t = 0; t < 16 && triangles > 0; ++t) {
            const int i = (line * 16 + t) % triangles;
            text += std::to_string(3 * i) + " " + std::to_string(3 * i + 1) + " " + std::to_string(3 * i + 2) + " | ";
        }
        text += kSeparator;
    }
    return text;
}

DynArray<uint16_t> Sequence(int triangles)
{
    DynArray<uint16_t> indices;
    for (int i = 0; i < 3 * triangles; ++i)
        indices.Append(static_cast<uint16_t>(i));
    return indices;
}

} // namespace

TEST(TriangleDump, ListsFortyEightTrianglesWrappingRoundShortLists)
{
    // 60: no wrap; 40: the default track's band, triangles 0..7 again;
    // 5: round and round; 0: nothing to list.
    for (int triangles : {60, 40, 5, 0})
        EXPECT_EQ(TriangleDumpText(Sequence(triangles)), ExpectedDump(triangles)) << triangles << " triangles";
}

TEST(TriangleDump, DefaultBandStartsWithTheFirstQuad)
{
    DynArray<uint16_t> indices;
    AppendTubeIndices(21, 2, indices);
    const std::string text = TriangleDumpText(indices);
    EXPECT_EQ(text.rfind("0 21 1 | 1 21 22 | 1 22 2 | ", 0), 0u) << text.substr(0, 80);
}

TEST(TriangleDump, WritesTheFileAndReportsAFolderThatIsNotThere)
{
    const auto path = std::filesystem::temp_directory_path() / ("tube_dump_test_ceoas_" + std::to_string(getpid()) + ".txt");
    ASSERT_TRUE(WriteTriangleDump(path.string(), Sequence(2)));
    std::ifstream in(path);
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), ExpectedDump(2));
    std::filesystem::remove(path);

    EXPECT_FALSE(WriteTriangleDump("no_such_folder_here/ceoas.txt", Sequence(2)));
}
