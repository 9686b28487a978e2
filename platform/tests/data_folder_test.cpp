#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Runs in a fresh temporary working folder.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Previous = fs::current_path();
        m_Folder = fs::temp_directory_path() / ("vellomar_data_folder_" + std::to_string(getpid()));
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        fs::current_path(m_Folder);
    }
    void TearDown() override
    {
        fs::current_path(m_Previous);
        fs::remove_all(m_Folder);
    }

    fs::path m_Previous, m_Folder;
};

TEST_F(DataFolderTest, AMissingDataFolderIsNamedWithTheFolderToStartFrom)
{
    const std::string expected = "FAILED: there is no \"data\" folder in " + fs::current_path().string() +
                                 ". The program reads its files from the \"data\" folder of the folder it is started "
                                 "from: start it from the folder that holds \"data\" (the top folder of the Vellomar "
                                 "source tree).";
    EXPECT_EQ(MissingDataFolderMessage(), expected);
    std::ofstream("data") << "a file, not a folder";
    EXPECT_EQ(MissingDataFolderMessage(), expected);
    fs::remove("data");
    fs::create_directory("data");
    EXPECT_EQ(MissingDataFolderMessage(), "");
}

} // namespace
