#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxTest, HeadlessMessagesGoToStderrAndTheRecordInOrder)
{
    SetMessageBoxesHeadless(true);
    ClearShownMessages();
    ::testing::internal::CaptureStderr();
    ShowMessageBox("Could not open stconfig.cfg", "ERROR");
    ShowMessageBox("Save successful!", nullptr);
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(err, "ERROR: Could not open stconfig.cfg\n: Save successful!\n");
    ASSERT_EQ(ShownMessages().size(), 2u);
    EXPECT_EQ(ShownMessages()[0].text, "Could not open stconfig.cfg");
    EXPECT_EQ(ShownMessages()[0].caption, "ERROR");
    EXPECT_EQ(ShownMessages()[1].text, "Save successful!");
    EXPECT_EQ(ShownMessages()[1].caption, "");

    ClearShownMessages();
    EXPECT_TRUE(ShownMessages().empty());
}

TEST(MessageBoxTest, TheOffscreenDriverNeverBlocks)
{
    // The test environment selects SDL's offscreen driver: without being told,
    // the box must still come back at once, on stderr.
    SetMessageBoxesHeadless(false);
    ClearShownMessages();
    ::testing::internal::CaptureStderr();
    ShowMessageBox("Failed to create font.", "ERROR");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERROR: Failed to create font.\n");
    EXPECT_EQ(ShownMessages().size(), 1u);
}

} // namespace
