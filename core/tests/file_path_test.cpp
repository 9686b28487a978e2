#include "core/file_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

class NativePathTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("native_path_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(root / "data" / "images");
        std::ofstream(root / "data" / "images" / "medrust3.bmp") << "x";
        previous = fs::current_path();
        fs::current_path(root);
    }
    void TearDown() override
    {
        fs::current_path(previous);
        fs::remove_all(root);
    }
    fs::path root;
    fs::path previous;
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
