#pragma once
// Telling the player about a file the screens need and cannot use, and
// loading the screens' objects that way.
#include <string>

class GameGraphics;
struct GrObject;

// Shows the message box "<text>\n<file>" with the caption "ERROR", once
// per file and run: a menu entered again does not repeat it.
void ReportFileProblemOnce(const char* text, const std::string& file);

// Loads a ".gob" object file into a group. When it cannot be loaded,
// reports "<failureText>\n<file>" as above and returns null; the screens
// carry on without the object.
GrObject* LoadScreenObject(GameGraphics& graphics, const std::string& file, int group,
                           const char* failureText = "Cannot load the object file");

// Forgets which files were reported, so the next problem shows again (tests).
void ForgetReportedScreenObjects();
