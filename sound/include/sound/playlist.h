#pragma once
// Play lists in the extended M3U format:
//   #EXTM3U
//   #EXTINF:213,Constellations
//   Race - Constellations.mp3
// File names are names under the sound folder.
#include <istream>
#include <string>
#include <vector>

// Longest file name a play list line may hold; longer lines are cut here.
constexpr int kMaxPlaylistLine = 127;

struct PlaylistEntry {
    std::string file;       // name under the sound folder
    std::string title;      // text after the last comma of the information line
    int lengthSeconds = 0;  // number between the prefix and that comma
};

// Reads a play list and appends its entries to list. The first line (the
// header) is skipped; reading stops at the first line that does not start
// with characters of "#EXTINF:", or at the end. Only a real line end ("\n"
// or "\r\n") is removed from a line. An information line without a comma
// keeps its number as the length and an empty title; one with no file line
// after it is dropped. Never fails: bad text simply yields no entries.
void AppendPlaylist(std::istream& in, std::vector<PlaylistEntry>& list);
