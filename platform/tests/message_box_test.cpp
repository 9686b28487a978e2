/*
 * Tests the message boxes in headless mode. Each box is written to stderr as caption, colon, space
 * and text, and is also kept in ShownMessages until ClearShownMessages is called.
 * ShowMessageBoxOnce skips a text and caption pair that is already in that record, and returns
 * whether it showed the message.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxTest, HeadlessMessagesGoToStderrAndTheRecordInOrder)
{
    SetMessageBoxesHeadless(true);
    ClearShownMessages();
    ::testing::internal::CaptureStderr();
    ShowMessageBox("Could not open stconfig.cfg", "ERROR");
    // A null caption prints as nothing before the colon and is recorded as an empty string.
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

TEST(MessageBoxTest, AFailureShownOnceIsNotShownAgainUntilTheRecordIsCleared)
{
    SetMessageBoxesHeadless(true);
    ClearShownMessages();
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(ShowMessageBoxOnce("FAILED: a.tga", "ERROR"));
    EXPECT_FALSE(ShowMessageBoxOnce("FAILED: a.tga", "ERROR"));
    EXPECT_TRUE(ShowMessageBoxOnce("FAILED: b.tga", "ERROR"));
    EXPECT_TRUE(ShowMessageBoxOnce("FAILED: a.tga", "NOTE")) << "another caption is another message";
    // Plain ShowMessageBox never skips a repeat, so both copies reach stderr.
    ShowMessageBox("Save successful!", "nOTE");
    ShowMessageBox("Save successful!", "nOTE");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ERROR: FAILED: a.tga\nERROR: FAILED: b.tga\nNOTE: FAILED: a.tga\nnOTE: Save successful!\n"
              "nOTE: Save successful!\n");

    ClearShownMessages();
    ::testing::internal::CaptureStderr();
    // Clearing the record forgets what ShowMessageBoxOnce has shown, so a.tga is shown again.
    EXPECT_TRUE(ShowMessageBoxOnce("FAILED: a.tga", "ERROR"));
    ::testing::internal::GetCapturedStderr();
    // The record holds only what was shown after the clear.
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST(MessageBoxTest, TheOffscreenDriverNeverBlocks)
{
    // The test environment selects SDL's offscreen driver: without being told,
    // the box must still come back at once, on stderr.
    SetMessageBoxesHeadless(false);
    // SetMessageBoxesHeadless(false) asks for a real box, so this test relies on the offscreen
    // driver being noticed and the text being printed instead.
    ClearShownMessages();
    ::testing::internal::CaptureStderr();
    ShowMessageBox("Failed to create font.", "ERROR");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERROR: Failed to create font.\n");
    EXPECT_EQ(ShownMessages().size(), 1u);
}

} // namespace
