#pragma once
// "caps.txt": what the OpenGL device of this machine can do, under fixed
// section headers, so reports from different machines compare line by line.
// Numbers and rows come from the driver; a row OpenGL has no query for but
// every 3.3 core context offers ends in "(OpenGL 3.3 core)", and a number
// OpenGL has no query for reads "not reported by OpenGL".

// Writes the report of the current GL context to path (replacing an older
// file). vsync tells whether presenting waits for the display's refresh.
// Returns false, with a stderr line, when the file cannot be written.
bool WriteCapsReport(const char* path, bool vsync);
