/*
 * Converts backslash data paths to '/' and, when the result does not exist, rebuilds it component
 * by component, taking for each an entry of the folder built so far whose name matches without
 * regard to case. A component with no match is kept as written. Later components are then looked
 * up in a folder that does not exist, so they also stay as written.
 */
#include "core/file_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of folder whose name matches part without regard to case, or part itself.
std::string MatchInFolder(const std::filesystem::path& folder, const std::string& part)
{
    std::error_code error;
    if (std::filesystem::exists(folder / part, error))
        return part;
    // An empty folder means the path is relative, so the working folder is searched; a folder that
    // cannot be listed keeps the name.
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    if (error)
        return part;
    for (const auto& entry : entries) {
        std::string name = entry.path().filename().string();
        if (SameIgnoringCase(name, part))
            return name;
    }
    return part;
}

} // namespace

std::string NativePath(const std::string& dataPath)
{
    std::string path = dataPath;
    std::replace(path.begin(), path.end(), '\\', '/');

    std::error_code error;
    if (path.empty() || std::filesystem::exists(path, error))
        return path;

    std::filesystem::path resolved;
    bool first = true;
    for (const auto& part : std::filesystem::path(path)) {
        std::string name = part.string();
        // Only a leading "/" is a root; "." and ".." are appended unchanged.
        if (first && part == "/") {
            resolved = "/";
        } else if (name == "." || name == ".." || name.empty()) {
            resolved /= part;
        } else {
            resolved /= MatchInFolder(resolved, name);
        }
        first = false;
    }
    std::string result = resolved.string();
    // Keep a trailing separator: texture roots such as "data\images\" end with one.
    if (!path.empty() && path.back() == '/' && (result.empty() || result.back() != '/'))
        result += '/';
    return result;
}
