/*
 * Maps game-style names with backslashes onto native paths under the root, creating folders on
 * demand. It also collects failures so the run can report them at the end.
 */
#include "output_tree.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

std::string OutputTree::Path(const std::string& dataName)
{
    std::string relative = dataName;
    // Backslashes become slashes so std::filesystem splits the name into folders: data\cfg\app.asm
    // becomes data/cfg/app.asm.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    std::filesystem::path path = std::filesystem::path(m_Root) / relative;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Fail("cannot create folder " + path.parent_path().string() + ": " + error.message());
        return {};
    }
    return path.string();
}

bool OutputTree::WriteText(const std::string& dataName, const std::string& text)
{
    std::string path = Path(dataName);
    if (path.empty())
        return false;
    // Binary mode writes '\n' exactly as given.
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file) {
        Fail("cannot write " + path);
        return false;
    }
    return true;
}

void OutputTree::Fail(const std::string& what)
{
    std::fprintf(stderr, "contentgen: %s\n", what.c_str());
    m_Failures.push_back(what);
}
