#include "core/app_config.h"

#include "core/file_path.h"

#include <cctype>

namespace {

// Reads one "Screen= name" line. Returns false when the line is not there.
// An over-long name is consumed, reported and returned as empty.
bool ReadScreenLine(std::FILE* file, const char* name, std::string& screen)
{
    char word[kMaxScreenNameLength + 1];
    // The width keeps the read inside the buffer; the names are 49 characters at most.
    if (std::fscanf(file, "\tScreen= %49s", word) != 1)
        return false;
    screen = word;
    const int after = std::fgetc(file);
    if (after != EOF && !std::isspace(after)) {
        std::ungetc(after, file);
        std::fscanf(file, "%*s"); // the rest of the over-long word
        std::fprintf(stderr, "%s: screen name \"%s...\" is longer than %d characters, skipped\n", name, word,
            kMaxScreenNameLength);
        screen.clear();
    }
    std::fscanf(file, " ");
    return true;
}

} // namespace

void ReadAppConfig(AppConfig& config, std::FILE* file, const char* name)
{
    config = AppConfig{};
    int announced = 0;
    if (std::fscanf(file, "INTRO_STATE\n\tWait Time= %d\n\tNum Screens= %d\n", &config.waitTimeMs, &announced) < 2)
        std::fprintf(stderr, "%s: no INTRO_STATE block with Wait Time and Num Screens\n", name);

    for (int i = 0; i < announced; ++i) {
        std::string screen;
        if (!ReadScreenLine(file, name, screen)) {
            std::fprintf(stderr, "%s: announces %d screens but has only %d Screen lines\n", name, announced, i);
            break;
        }
        if (!screen.empty())
            config.screens.push_back(screen);
    }

    char background[256];
    if (std::fscanf(file, "MENU_STATE\n\tBackground= %255s", background) == 1)
        config.background = background;
}

bool ReadAppConfig(AppConfig& config, const std::string& dataPath)
{
    config = AppConfig{};
    const std::string path = NativePath(dataPath);
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) {
        std::fprintf(stderr, "%s: cannot open, no intro screens\n", path.c_str());
        return false;
    }
    ReadAppConfig(config, file, path.c_str());
    std::fclose(file);
    return true;
}
