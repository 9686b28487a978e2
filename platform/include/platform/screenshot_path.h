#pragma once
// Names for screenshot files: "screenshot-YYYYMMDD-HHMMSS.png" after the
// local time of the shot, in a folder beside data/, never replacing a file.
#include <ctime>
#include <string>

// The folder screenshots go into, relative to the working folder (which
// holds data/).
inline constexpr char kScreenshotFolder[] = "screenshots";

// "screenshot-20261212-231500.png" for 12 December 2026, 23:15:00.
std::string ScreenshotFileName(const std::tm& localTime);

// `folder`/ScreenshotFileName(localTime), or, when a file of that name is
// there already, the same name with "-2", "-3" and so on before ".png": the
// first that is free. "" when even "-999" is taken.
std::string FreeScreenshotPath(const std::string& folder, const std::tm& localTime);

// Creates `folder` (and its parents) when it is missing. False, with a
// one-line reason in `whyNot`, when it cannot be made or is not a folder.
bool MakeScreenshotFolder(const std::string& folder, std::string* whyNot);
