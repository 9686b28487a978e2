#pragma once
// A working folder for one run of the real Quorrin: its data/ links to the
// repository's data folders except gob/, which is a real folder holding a
// copy of the game's track, so a save never touches the committed track.
// Needs VELLOMAR_DATA_DIR (the repository's data folder).
#include <filesystem>

// Empties or creates `folder` and lays out data/ as above. Returns the path
// of the track file Quorrin loads and saves there.
inline std::filesystem::path MakeEditorFolder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    fs::create_directories(folder / "data" / "gob");
    const fs::path data = VELLOMAR_DATA_DIR;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename() != "gob")
            fs::create_directory_symlink(entry.path(), folder / "data" / entry.path().filename());
    const fs::path track = folder / "data" / "gob" / "race00.trk";
    fs::copy_file(data / "gob" / "race00.trk", track);
    return track;
}
