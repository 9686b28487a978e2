#pragma once
// Fonts and the text queue. Text queued during a frame is drawn once, over
// the objects, by the next GrRenderFrame, in queue order, then dropped.
// Fonts are addressed by their creation index.
#include <cstdint>

// Creates a font by face name ("Ariel", "Ariel Black", "Arial", "Courier",
// or any face fontconfig knows; a trailing " Bold" or " Black" means bold)
// whose character cells are height pixels tall (1-256). Returns its index, or -1
// after the message box "Failed to create font." ("ERROR") when no such
// font file exists, the height is not positive or the device is not open.
int GrCreateFont(const char* faceName, int height);

// Removes a font and frees it; later fonts move down one index. Text already
// queued with a removed index is dropped. Out-of-range indices are ignored.
void GrRemoveFont(int font);

// The height given to GrCreateFont, or 0 for an index out of range.
int GrFontHeight(int font);

// Queues printf-formatted text (at most 255 characters, the rest cut) with
// its top-left corner at pixel (x, y) from the screen's top-left, in white.
// A null format queues nothing. '\n' starts a new line one cell lower.
void GrDrawText(int font, int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));

// The same in a 32-bit colour 0xAARRGGBB.
void GrDrawTextColor(int font, int x, int y, uint32_t color, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
