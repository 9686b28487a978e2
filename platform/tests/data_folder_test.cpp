/*
 * Checks MissingDataFolderMessage inside a fresh scratch working folder. The message names the
 * current folder when there is no "data" folder, even when a plain file holds that name, and it
 * becomes empty once the folder exists.
 */
#include "platform/data_folder.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Runs in a fresh temporary working folder.
class DataFolderTest : public ::testing::Test {
protected:
    ScratchFolder m_Scratch{"vellomar_data_folder"};
    // m_InFolder is built from m_Scratch's path, so m_Scratch must be declared first, because
    // members are built in declaration order.
    const WorkingFolder m_InFolder{m_Scratch.Path()};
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
