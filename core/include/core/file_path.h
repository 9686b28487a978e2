#pragma once
// Data files name other files with backslashes ("data\gob\race00.trk",
// "Data\images\") and do not keep to one case.
// NativePath turns such a name into one this platform can open.
#include <string>

// Backslashes become '/'. When the path does not exist as written, each
// component is looked up without regard to case ("Data" finds "data"), so
// files named by modders in any case still open. Returns the path with the
// separators changed if no match exists. Never fails.
std::string NativePath(const std::string& dataPath);
