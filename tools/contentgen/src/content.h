#pragma once
// GenerateContent: writes the whole data tree of the game and the editor
// (configuration, object and definition files, models, images, particles,
// sounds, music, the race track) below a root folder. Deterministic: the
// same options always give the same files.
#include <string>
#include <vector>

struct ContentOptions {
    // Synthesise and encode the sounds and music. Off for quick runs:
    // encoding three minutes of MP3 takes longer than the rest together.
    bool audio = true;
};

// Writes root/data/...; returns false when any file could not be written
// (each failure is reported on stderr, and the rest is still written).
bool GenerateContent(const std::string& root, const ContentOptions& options);
