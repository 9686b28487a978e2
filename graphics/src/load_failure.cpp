/*
 * Builds the messages for data files that fail to load: why a path cannot be opened, and a
 * once-per-run error box naming the file.
 */
#include "load_failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/file_path.h"
#include "platform/message_box.h"

std::string OpenFailure(const std::string& dataPath)
{
    const std::string path = NativePath(dataPath);
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
        return "";
    }
    // errno is saved at once, because the filesystem calls below may change it.
    const int error = errno;
    std::error_code ignored; // the path as given still says where it was looked for
    // When absolute() fails, the returned path is empty and the native path is named instead.
    const std::filesystem::path full = std::filesystem::absolute(path, ignored);
    return "cannot open " + (full.empty() ? path : full.string()) + ": " + std::strerror(error);
}

void ReportLoadFailure(const std::string& what, const std::string& file, const std::string& reason)
{
    const std::string text = "FAILED: " + what + " \"" + file + "\": " + reason;
    ShowMessageBoxOnce(text.c_str(), "ERROR");
}
