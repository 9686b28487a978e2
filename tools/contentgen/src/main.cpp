// contentgen OUTDIR [--no-audio]
// Writes the game's whole data tree below OUTDIR (OUTDIR/data/...).
// Run it from the repository root as `contentgen .` to regenerate data/.
#include "content.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ContentOptions options;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--no-audio")
            options.audio = false;
        else
            folders.push_back(argument);
    }
    if (folders.size() != 1) {
        std::fprintf(stderr, "usage: contentgen OUTDIR [--no-audio]\n");
        return 2;
    }
    if (!GenerateContent(folders[0], options)) {
        std::fprintf(stderr, "contentgen: some files could not be made (see above)\n");
        return 1;
    }
    return 0;
}
