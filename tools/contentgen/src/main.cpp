// contentgen OUTDIR [--no-audio]
// Writes the game's whole data tree below OUTDIR (OUTDIR/data/...).
// Run it from the repository root as `contentgen .` to regenerate data/.
#include "content.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const char* root = nullptr;
    ContentOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-audio") == 0)
            options.audio = false;
        else if (!root)
            root = argv[i];
        else
            root = nullptr, i = argc; // a second folder: show the usage below
    }
    if (!root) {
        std::fprintf(stderr, "usage: contentgen OUTDIR [--no-audio]\n");
        return 2;
    }
    if (!GenerateContent(root, options)) {
        std::fprintf(stderr, "contentgen: some files could not be made (see above)\n");
        return 1;
    }
    return 0;
}
