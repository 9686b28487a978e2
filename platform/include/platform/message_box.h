#pragma once
// ShowMessageBox: the one way both programs tell the user about a failure.
//
// Every message goes to stderr as one line "caption: text" (the game's
// error.txt). On a desktop it is then also shown in a modal box with an OK
// button, over the game's window when one is open (the captured mouse is
// let go meanwhile), and the call returns when the user closes it. No box is
// opened, and nothing blocks, when SDL's video driver is "offscreen" or
// "dummy" (as in tests), no display is available, a test asked for it with
// SetMessageBoxesHeadless, or VELLOMAR_NO_MESSAGE_BOXES is set (not "0").
// Every message is also kept in a record that tests read.
#include <string>
#include <vector>

struct ShownMessage {
    std::string text;
    std::string caption;
};

// Shows text under caption; both are copied, a null pointer counts as "".
// May be called before or after the window exists.
void ShowMessageBox(const char* text, const char* caption);

// As ShowMessageBox, unless ShowMessageBoxOnce already showed this text
// under this caption in this run (or since the last ClearShownMessages): for
// failures that would otherwise come back every time the same file is
// loaded again. Returns true when the message was shown now.
bool ShowMessageBoxOnce(const char* text, const char* caption);

// true: never open a real box from now on (stderr and record only).
void SetMessageBoxesHeadless(bool headless);

// Messages shown since the start or the last clear, oldest first.
// The reference stays valid for the life of the program.
const std::vector<ShownMessage>& ShownMessages();
// Empties the record and lets ShowMessageBoxOnce show every message again.
void ClearShownMessages();
