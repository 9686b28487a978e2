#pragma once
// "caps.txt": what the OpenGL device of this machine can do, under the
// section headers the report has always had, so reports from different
// machines compare line by line.

// Writes the report of the current GL context to path (replacing an older
// file). vsync tells whether presenting waits for the display's refresh.
// Returns false, with a stderr line, when the file cannot be written.
bool WriteCapsReport(const char* path, bool vsync);
