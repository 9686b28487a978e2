/*
 * Checks that NativePath turns backslashes into slashes and gives parts found on disk their
 * on-disk spelling whatever case was written, while a path to a missing file or an empty path
 * still comes back.
 */
#include "core/file_path.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

class NativePathTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(root / "data" / "images");
        std::ofstream(root / "data" / "images" / "medrust3.bmp") << "x";
    }
    // Declared in this order so scratch exists before root refers to it, and root is the working
    // folder before each test runs.
    ScratchFolder scratch{"native_path"};
    const fs::path& root = scratch.Path();
    const WorkingFolder inRoot{root};
};

TEST_F(NativePathTest, MapsBackslashesAndFindsFilesWhateverTheirCase)
{
    struct Case {
        const char* written;
        const char* expected;
    } cases[] = {
        {"data\\images\\medrust3.bmp", "data/images/medrust3.bmp"},
        {"Data\\Images\\MEDRUST3.BMP", "data/images/medrust3.bmp"},
        {"Data\\images\\", "data/images/"},
        {"data/images/medrust3.bmp", "data/images/medrust3.bmp"},
        {"data\\missing\\file.bmp", "data/missing/file.bmp"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NativePath(c.written), c.expected) << c.written;
}
