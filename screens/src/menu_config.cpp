/*
 * Parses the menu layout with a chain of fscanf formats that must match the file's words in order,
 * filling MenuConfig block by block and stopping at the first block that does not match. The
 * Background, Torus and Exit blocks are read into locals and copied only when complete, while
 * Racer lines read before a failure are kept. The path overload opens the file, uses the shipped
 * layout when it cannot, and closes the file after parsing.
 */
#include "screens/menu_config.h"

#include "core/file_path.h"

#include <algorithm>

namespace {

// Reads one whitespace-free word of at most kMaxMenuFileName characters
// after the literal text `prefix` (a scan format without conversions).
bool ReadWord(std::FILE* file, const char* prefix, std::string& word)
{
    // In a scanf format, whitespace matches any run of whitespace, including none, so the tabs and
    // newlines in the prefixes are flexible; every other character must match exactly.
    std::string format = prefix;
    format += "%255s"; // kMaxMenuFileName: the width keeps the read inside the buffer
    char buffer[kMaxMenuFileName + 1];
    // fscanf returns 1 only when a word was stored; a mismatched prefix or end of file leaves
    // `word` unchanged.
    if (std::fscanf(file, format.c_str(), buffer) != 1)
        return false;
    word = buffer;
    return true;
}

} // namespace

// Fields not set here keep the struct defaults, such as an exitScale of 1.
MenuConfig ShippedMenuConfig()
{
    MenuConfig config;
    config.background = "data\\objects\\menubg.gob";
    config.torus.file = "data\\objects\\torus.gob";
    config.torus.numMenus = 4;
    config.torus.rotIncY = 0.004;
    config.torus.rotIncX = 0.003;
    config.torus.posInc = 0.0015;
    config.torus.initLowZ = 2.75;
    config.torus.highZ = 2.0;
    config.torus.initRot = 0;
    config.racers = {"data\\objects\\bluestreak_showcase.gob", "data\\objects\\fireforce_showcase.gob",
                     "data\\objects\\nuclearfalcon_showcase.gob", "data\\objects\\violetspeedster_showcase.gob"};
    config.exitTimer = 1000;
    return config;
}

std::string ReadMenuConfig(MenuConfig& config, std::FILE* file)
{
    std::string background;
    // The format starts with a letter rather than whitespace, so the file must begin with
    // Background exactly; a leading blank line fails this block.
    if (!ReadWord(file, "Background\n\tTexture= ", background))
        return "The menu layout has no Background block with its Texture line";
    config.background = background;

    std::string torusFile;
    int numMenus = 0;
    float rotIncY = 0, rotIncX = 0, posInc = 0, initLowZ = 0, highZ = 0, initRot = 0;
    // The leading space accepts any whitespace before Torus. The conditions short-circuit, so
    // after the first failing fscanf the rest are not attempted.
    if (!ReadWord(file, " Torus\n\tfile= ", torusFile) ||
        std::fscanf(file, "\n\tnumMenus= %d\n\t", &numMenus) != 1 ||
        std::fscanf(file, "rotIncY= %f\n\trotIncX= %f\n\tposInc= %f\n\t", &rotIncY, &rotIncX, &posInc) != 3 ||
        std::fscanf(file, "initLowZ= %f\n\thighZ= %f\n\tinitRot= %f\n", &initLowZ, &highZ, &initRot) != 3)
        return "The menu layout's Torus block is incomplete";
    // The open tilt is 2 pi / numMenus, so zero or a negative count is refused before the torus
    // settings change.
    if (numMenus <= 0)
        return "The menu layout's numMenus must be at least 1";
    // Floats widen into the double fields; for example, 0.004 read as a float becomes about
    // 0.00400000019.
    config.torus = {torusFile, numMenus, rotIncY, rotIncX, posInc, initLowZ, highZ, initRot};

    int numRacers = 0;
    // The scale and position values are matched so the format can proceed, then discarded.
    float unused[4];
    if (std::fscanf(file, "Racer Selection\n\tRacers\n\t\tNumRacers= %d\n\t\tScaleX= %f\n\t\tScaleZ= %f\n\t\tPosX= %f\n\t\tPosZ= %f\n",
                    &numRacers, &unused[0], &unused[1], &unused[2], &unused[3]) != 5)
        return "The menu layout's Racer Selection block is incomplete";
    // A NumRacers of -3 reads no Racer lines, and 40 reads at most 16. Any Racer lines left unread
    // then sit where Exit is expected, so the Exit block fails to match.
    numRacers = std::clamp(numRacers, 0, kMaxMenuRacers);
    std::vector<std::string> racers;
    for (int i = 0; i < numRacers; ++i) {
        std::string racer;
        if (!ReadWord(file, " Racer= ", racer)) {
            // The racers read so far replace the list, so a short file leaves fewer racers than
            // announced.
            config.racers = racers;
            return "The menu layout has fewer Racer lines than NumRacers announces";
        }
        racers.push_back(racer);
    }
    config.racers = racers;

    float scale[3];
    int timer = 0;
    // The format ends at %d, so nothing after the Timer value is checked.
    if (std::fscanf(file, " Exit\n\tScaleX= %f\n\tScaleY= %f\n\t ScaleZ= %f\n\tTimer= %d", &scale[0], &scale[1], &scale[2],
                    &timer) != 4)
        return "The menu layout's Exit block is incomplete";
    std::copy(scale, scale + 3, config.exitScale);
    config.exitTimer = timer;
    return "";
}

std::string ReadMenuConfig(MenuConfig& config, const std::string& dataPath)
{
    const std::string path = NativePath(dataPath);
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) {
        // On an open failure the whole config is replaced, whereas a parse failure keeps what the
        // caller held for the unread blocks.
        config = ShippedMenuConfig();
        return "The menu layout cannot be opened; the built-in layout is used";
    }
    const std::string problem = ReadMenuConfig(config, file);
    // The file is closed here because the stream overload leaves it open.
    std::fclose(file);
    return problem;
}
