/*
 * Helpers that read the data tree for the tests. Single data-file names go through NativePath,
 * while FilesUnder walks a plain working-folder path and returns sorted forward-slash names.
 */
#include "data_tree.h"

#include "core/file_path.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string ReadText(const std::string& dataName)
{
    // Binary mode keeps every byte as stored, so byte-for-byte comparisons see no line-end
    // translation.
    std::ifstream file(NativePath(dataName), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool DataFileExists(const std::string& dataName)
{
    std::error_code error;
    return std::filesystem::is_regular_file(NativePath(dataName), error);
}

std::vector<std::string> FilesUnder(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> files;
    std::error_code error;
    // The error_code overloads end the walk quietly on a missing folder or a failed step, so the
    // result may be empty.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::string name = it->path().generic_string();
        if (it->is_regular_file() && name.ends_with(extension))
            files.push_back(name);
    }
    // Directory iteration order is unspecified, so the names are sorted to give callers a stable
    // order.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}
