#pragma once
// Data files the scene cannot load (images, effects, meshes) are reported in
// one box that names the file and the reason, once per run: the editor
// resets its scene on every F1, F2 and F12, and each reset loads the same
// files again.
#include <string>

// Why the data file (a path as data files write it, "data\images\x.tga")
// cannot be opened, naming the full path it was looked for at:
// "cannot open /home/me/vellomar/data/images/x.tga: No such file or
// directory". "" when it opens.
std::string OpenFailure(const std::string& dataPath);

// Shows "FAILED: <what> \"<file>\": <reason>" with the caption "ERROR",
// unless this same message was shown before in this run.
void ReportLoadFailure(const std::string& what, const std::string& file, const std::string& reason);
