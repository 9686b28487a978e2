// Walks the committed data tree the way the game and the editor read it:
// every configuration, object, definition, particle, model and play-list
// file parses with its fixed layout, and every file it names exists.
#include "data_tree.h"

#include "core/app_config.h"
#include "core/file_path.h"
#include "core/game_settings.h"
#include "game/goa_definition.h"
#include "sound/playlist.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>

namespace {

// These are the four effects an object file may name, spelled with backslashes exactly as object
// files write them, because the third word of a .gob is compared against these strings as text.
const std::set<std::string> kEffects = {"data\\shaders\\default.fx", "data\\shaders\\lighting.fx",
                                         "data\\shaders\\lighting_tube.fx", "data\\shaders\\particle.fx"};

// A file opened the way the game opens it, closed on scope exit.
struct File {
    // The file is opened with fopen in mode "r" on its NativePath form, so the fscanf formats
    // below see the same text-mode input the game's readers do. The handle is null when opening
    // fails, and tests assert it before reading.
    explicit File(const std::string& dataName) : handle(std::fopen(NativePath(dataName).c_str(), "r")) {}
    ~File()
    {
        // fclose is only called on a handle that fopen actually returned.
        if (handle)
            std::fclose(handle);
    }
    FILE* handle;
};

// Checks an object file and everything it names; returns its kind.
std::string CheckObjectFile(const std::string& gob)
{
    // An object file is taken as white-space separated words, so its line breaks and indentation
    // do not matter. Only the first four words are checked, and any further words are ignored.
    std::vector<std::string> words = Words(ReadText(gob));
    EXPECT_GE(words.size(), 4u) << gob;
    // With fewer than four words there is nothing to index. The empty kind returned also makes
    // callers' comparisons with "MODEL" fail.
    if (words.size() < 4)
        return {};
    const std::string &kind = words[0], &resource = words[1], &effect = words[2], &technique = words[3];
    EXPECT_TRUE(kind == "MODEL" || kind == "SPRITE") << gob;
    // A sprite names a bare image under data\images, while a model names a full data-file path.
    // For example, a sprite resource "a.bmp" is looked up as "data\images\a.bmp".
    std::string file = kind == "SPRITE" ? "data\\images\\" + resource : resource;
    EXPECT_TRUE(DataFileExists(file)) << gob << " names missing " << file;
    // The effect must be one of kEffects and must also exist on disk. The set check alone would
    // pass for a listed effect whose file is gone.
    EXPECT_TRUE(kEffects.count(effect)) << gob << " names unknown effect " << effect;
    EXPECT_TRUE(DataFileExists(effect)) << gob << " names missing effect " << effect;
    // Technique names are capped at 27 characters, so a name of 28 characters fails.
    EXPECT_LE(technique.size(), 27u) << gob;
    // The match is a plain substring search for "technique " followed by the name, with no check
    // of what comes after it.
    EXPECT_NE(ReadText(effect).find("technique " + technique), std::string::npos)
        << gob << ": " << effect << " has no technique " << technique;
    return kind;
}

} // namespace

TEST(ReferenceWalk, EveryFileTheProgramsNameExists)
{
    // These are data-file names the programs open directly, in the spellings they use: mostly
    // backslashes, with the particle file written with forward slashes. Each name is checked
    // exactly as written.
    const char* named[] = {
        "data\\cfg\\stconfig.cfg", "data\\cfg\\app.asm", "data\\cfg\\menucfg.cfg", "data\\gob\\race00.trk",
        "data/ps/explode.psys", "data\\images\\medrust3.bmp", "data\\images\\checkers.bmp", "data\\images\\cursor.tga",
        "data\\images\\menubg.bmp", "data\\objects\\light.gob", "data\\objects\\torus.gob",
        "data\\objects\\hudspeed.gob", "data\\objects\\hudhealth.gob", "data\\objects\\hudsneedle.gob",
        "data\\objects\\hudhneedle.gob", "data\\objects\\hudfirst.gob", "data\\objects\\hudsecond.gob",
        "data\\objects\\hudthird.gob", "data\\objects\\hudfourth.gob", "data\\objects\\hudbluestreak.gob",
        "data\\objects\\hudfireforce.gob", "data\\objects\\hudnuclearfalcon.gob",
        "data\\objects\\hudvioletspeedster.gob", "data\\objects\\hudstat.gob", "data\\objects\\hudstatmet.gob",
        "data\\objects\\menuhelp.gob", "data\\objects\\arrowright.gob", "data\\objects\\arrowleft.gob",
        "data\\objects\\arrowrighthl.gob", "data\\objects\\arrowlefthl.gob", "data\\objects\\raceCompletebg.gob",
        "data\\objects\\bluestreak.goa", "data\\objects\\fireforce.goa", "data\\objects\\nuclearfalcon.goa",
        "data\\objects\\violetspeedster.goa", "data\\objects\\damagesphere.goa", "data\\objects\\speedsphere.goa",
        "data\\sound\\intro.wav", "data\\sound\\engine_speed_loop.wav", "data\\sound\\engine_idle_loop.wav",
        "data\\sound\\collide_sphere.wav", "data\\sound\\Intro - Dark Fire.mp3",
        "data\\sound\\Race - Constellations.mp3", "data\\sound\\HighScore.mp3"};
    for (const char* name : named)
        EXPECT_TRUE(DataFileExists(name)) << name;
}

TEST(ReferenceWalk, ObjectFilesNameExistingResourcesEffectsAndTechniques)
{
    // FilesUnder takes a working-folder path and returns forward-slash names such as
    // "data/objects/x.gob".
    std::vector<std::string> gobs = FilesUnder("data", ".gob");
    // A lower bound on the count keeps the loop from passing with nothing checked, since
    // FilesUnder returns an empty list when the walk fails, for example when the working folder is
    // not the repository root.
    ASSERT_GE(gobs.size(), 30u);
    for (const std::string& gob : gobs)
        CheckObjectFile(gob);
}

// The two start-up files through the game's own readers: values other than
// the readers' defaults prove every line was read.
TEST(ReferenceWalk, StartupConfigurationIsWindowed1024x768WithVolumes)
{
    GameSettings settings = ReadGameSettings();
    ASSERT_TRUE(settings.opened);
    EXPECT_EQ(settings.screenWidth, 1024);
    EXPECT_EQ(settings.screenHeight, 768);
    EXPECT_EQ(settings.colorDepth, 32);
    EXPECT_FALSE(settings.fullScreen);
    EXPECT_GT(settings.musicVolume, 0);
    // Both volumes are checked as values in the range 1 to 100.
    EXPECT_LE(settings.musicVolume, 100);
    EXPECT_GT(settings.soundVolume, 0);
    EXPECT_LE(settings.soundVolume, 100);
    EXPECT_NE(settings.soundVolume, settings.musicVolume) << "a missing SoundVolume line would copy the music volume";
}

TEST(ReferenceWalk, StateConfigurationNamesTwoIntroScreens)
{
    AppConfig config;
    ASSERT_TRUE(ReadAppConfig(config));
    EXPECT_GT(config.waitTimeMs, 0);
    // Exactly two screens are allowed. Each must be an object file of kind MODEL, and
    // CheckObjectFile also checks its resource, effect and technique.
    ASSERT_EQ(config.screens.size(), 2u);
    for (const std::string& screen : config.screens)
        EXPECT_EQ(CheckObjectFile(screen), "MODEL") << screen;
    // The background is a bare image name resolved under data\images, like a sprite's resource.
    EXPECT_TRUE(DataFileExists("data\\images\\" + config.background)) << config.background;
}

TEST(ReferenceWalk, MenuConfigurationNamesBackgroundTorusAndFourRacers)
{
    File file("data\\cfg\\menucfg.cfg");
    ASSERT_TRUE(file.handle);
    // Each %249s stores at most 249 characters plus the terminating null. A longer name is cut
    // short, and the fixed text that follows it then fails to match.
    char background[250] = {}, torus[250] = {};
    int menus = 0, racers = 0, timer = 0;
    float rotY = 0, rotX = 0, pos = 0, lowZ = 0, highZ = 0, initRot = 0, f[4], e[3];
    // Each fscanf matches its key text literally, while any white space in the format, including
    // \n and \t, skips any amount of white space in the file. The return value counts the values
    // stored, so a renamed key stops the count short.
    ASSERT_EQ(std::fscanf(file.handle, "Background\n\tTexture= %249s\n", background), 1);
    // A key in a format does not skip the white space before it. Each call therefore ends with
    // white space that consumes the line breaks and tabs ahead of the next call's first key.
    ASSERT_EQ(std::fscanf(file.handle, "Torus\n\tfile= %249s\n\tnumMenus= %d\n\t", torus, &menus), 2);
    ASSERT_EQ(std::fscanf(file.handle, "rotIncY= %f\n\trotIncX= %f\n\tposInc= %f\n\t", &rotY, &rotX, &pos), 3);
    ASSERT_EQ(std::fscanf(file.handle, "initLowZ= %f\n\thighZ= %f\n\tinitRot= %f\n", &lowZ, &highZ, &initRot), 3);
    // The four floats in f are read only to move past the racer layout; their values are not
    // checked.
    ASSERT_EQ(std::fscanf(file.handle,
                          "Racer Selection\n\tRacers\n\t\tNumRacers= %d\n\t\tScaleX= %f\n\t\tScaleZ= %f\n\t\tPosX= "
                          "%f\n\t\tPosZ= %f\n",
                          &racers, &f[0], &f[1], &f[2], &f[3]),
              5);
    // racers drives the loop below, so it is pinned to 4 before any Racer= line is read.
    ASSERT_EQ(racers, 4);
    const char* expected[] = {"bluestreak", "fireforce", "nuclearfalcon", "violetspeedster"};
    for (int i = 0; i < racers; ++i) {
        char racer[250] = {};
        ASSERT_EQ(std::fscanf(file.handle, "\t\tRacer= %249s\n", racer), 1);
        EXPECT_EQ(CheckObjectFile(racer), "MODEL") << racer;
        // Racers must appear in this order. Each name is matched by substring, so any path
        // containing the expected word passes.
        EXPECT_NE(std::string(racer).find(expected[i]), std::string::npos) << "racer " << i << " is " << racer;
    }
    // The space before ScaleZ does no harm: white space in a format matches any amount, including
    // none, so the file need not contain that space.
    ASSERT_EQ(std::fscanf(file.handle, "Exit\n\tScaleX= %f\n\tScaleY= %f\n\t ScaleZ= %f\n\tTimer= %d\n", &e[0], &e[1],
                          &e[2], &timer),
              4);
    // The names read are passed as they stand, so both the background and the torus must be
    // data-file paths of object files.
    CheckObjectFile(background);
    CheckObjectFile(torus);
    EXPECT_EQ(menus, 4);
    EXPECT_GT(rotY, 0);
    EXPECT_GT(rotX, 0);
    EXPECT_GT(pos, 0);
    // The menu camera looks along +z from the origin past the near plane at 1;
    // the torus comes closer when an entry opens and stays before the racer
    // models shown through it at z = 18.
    EXPECT_GT(highZ, 1.0f);
    // For example, highZ 5 with lowZ 10 passes, while highZ 0.5 would lie behind the near plane
    // and lowZ 20 past the racers.
    EXPECT_LT(highZ, lowZ);
    EXPECT_LT(lowZ, 18.0f);
}

TEST(ReferenceWalk, DefinitionFilesNameModelsTrailsAndHandling)
{
    // Each definition file is paired with whether it is a racer. Only racers carry a trail
    // particle file, handling values and a computer driver.
    struct Expectation {
        const char* file;
        bool racer;
    };
    const Expectation files[] = {{"bluestreak.goa", true},     {"fireforce.goa", true},
                                 {"nuclearfalcon.goa", true},  {"violetspeedster.goa", true},
                                 {"damagesphere.goa", false},  {"speedsphere.goa", false}};
    for (const Expectation& e : files) {
        std::string name = std::string("data\\objects\\") + e.file;
        // Through the game's own reader: what it does not take does not count.
        const GoaDefinition definition = ReadGoaDefinition(name);
        ASSERT_TRUE(definition.opened) << name;
        // Graphics() and Physics() hand back pointers, and both are asserted non-null before they
        // are dereferenced.
        const GoaGraphics* graphics = definition.Graphics();
        const GoaPhysics* physics = definition.Physics();
        ASSERT_TRUE(graphics && physics) << name;
        ASSERT_TRUE(graphics->fileLocation) << name;
        // The model is reached through the definition's fileLocation, and that object file must
        // itself be of kind MODEL.
        EXPECT_EQ(CheckObjectFile(*graphics->fileLocation), "MODEL") << name;
        EXPECT_TRUE(physics->HasSphere()) << name;
        // value_or maps an absent value onto the failing case, so a missing material or mass fails
        // just as a wrong one does.
        EXPECT_NE(physics->material.value_or(MATERIAL_NONE), MATERIAL_NONE) << name;
        EXPECT_GT(physics->mass.value_or(0), 0) << name;
        // HasAi must be true for each racer and false for both spheres.
        EXPECT_EQ(definition.HasAi(), e.racer) << name << ": only racers can be given a computer driver";
        if (!e.racer)
            continue;
        ASSERT_TRUE(graphics->particleFile) << name;
        EXPECT_TRUE(DataFileExists(*graphics->particleFile)) << name << " names missing " << *graphics->particleFile;
        // Pointers to the optional members let one loop check all seven handling values. Each must
        // be present and above 0.
        for (const std::optional<double>* value :
             {&physics->rearAcceleration, &physics->brakeAcceleration, &physics->strafeAcceleration,
              &physics->dragCoefficient, &physics->sideAcceleration, &physics->deltaTurnAngle,
              &physics->maxTurnAngle})
            EXPECT_GT(value->value_or(0), 0) << name;
    }
}

// The particle loader's formats, in order; a line that does not fit stops it.
TEST(ReferenceWalk, ParticleFilesReadCompletelyAndNameExistingSprites)
{
    // This walk uses a forward-slash working-folder path, unlike the backslash data-file names
    // used elsewhere.
    std::vector<std::string> files = FilesUnder("data/ps", ".psys");
    ASSERT_EQ(files.size(), 5u); // the explosion and four trails
    for (const std::string& name : files) {
        File file(name);
        ASSERT_TRUE(file.handle) << name;
        int count = 0, max = 0, moving = 0;
        // f collects the floats in read order: f[0] is particles per second, f[1] lifespan, f[2]
        // direction randomness, f[3] to f[11] gravity, size and alpha, and f[12] to f[15] speed,
        // speed variation, life and life variation.
        float f[20] = {};
        char texture[250] = {};
        int read = std::fscanf(file.handle,
                               "Starting Particles   : %d\nMax Particles        : %d\nParticles Per Second : %f\n"
                               "Lifespan             : %f\nDirection Randomness : %f\nMOVING?              : %d\n"
                               "Texture              : %249s\n\n",
                               &count, &max, &f[0], &f[1], &f[2], &moving, texture);
        // ASSERT_EQ on each block's count stops at the first block that does not fit, before later
        // blocks are read from a misplaced position.
        ASSERT_EQ(read, 7) << name;
        read = std::fscanf(file.handle,
                           "Gravity Start        : %f\nGravity Variation    : %f\nGravity End          : %f\n\n"
                           "Size Start           : %f\nSize Variation       : %f\nSize End             : %f\n\n"
                           "Alpha Start          : %f\nAlpha Variation      : %f\nAlpha End            : %f\n\n",
                           &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11]);
        ASSERT_EQ(read, 9) << name;
        float color[9] = {};
        // Each comma in the format must meet a comma directly after a number, while %f itself
        // skips any white space before each number.
        read = std::fscanf(file.handle,
                           "Color Start          : %f,%f,%f\nColor Variation      : %f,%f,%f\n"
                           "Color End            : %f,%f,%f\n\n",
                           &color[0], &color[1], &color[2], &color[3], &color[4], &color[5], &color[6], &color[7],
                           &color[8]);
        ASSERT_EQ(read, 9) << name;
        read = std::fscanf(file.handle,
                           "Speed                : %f\nSpeed Variation      : %f\n\nLife                 : %f\n"
                           "Life Variation       : %f\n",
                           &f[12], &f[13], &f[14], &f[15]);
        ASSERT_EQ(read, 4) << name;
        EXPECT_LE(max, 10000) << name;
        // Life minus its variation must stay above 0. For example, life 2 with variation 0.5
        // leaves at least 1.5.
        EXPECT_GT(f[14] - f[15], 0) << name << ": a particle's life must stay positive";
        EXPECT_TRUE(DataFileExists(std::string("data\\images\\") + texture)) << name << " names missing " << texture;
        // The sign of the lifespan in f[1] separates the kinds: the explosion needs a positive
        // lifespan and a starting burst, while every other file is a trail with a negative
        // lifespan.
        if (name.ends_with("explode.psys")) {
            EXPECT_GT(count, 0) << "an explosion starts with a burst";
            EXPECT_GT(f[1], 0) << "an explosion stops emitting";
        } else {
            EXPECT_LT(f[1], 0) << name << ": a trail emits for ever";
        }
    }
}

TEST(ReferenceWalk, ModelsLoadAndTheirTexturesExist)
{
    std::vector<std::string> models = FilesUnder("data/models", ".x");
    ASSERT_GE(models.size(), 10u);
    for (const std::string& name : models) {
        // A fresh Importer is used for each model. The scene it returns belongs to the importer
        // and is freed with it at the end of each iteration.
        Assimp::Importer importer;
        // The flags triangulate the meshes, convert them to a left-handed system and bake node
        // transforms into the vertices, so the counts below refer to the processed meshes.
        const aiScene* scene = importer.ReadFile(
            name, aiProcess_Triangulate | aiProcess_ConvertToLeftHanded | aiProcess_PreTransformVertices);
        ASSERT_TRUE(scene) << name << ": " << importer.GetErrorString();
        ASSERT_GT(scene->mNumMeshes, 0u) << name;
        for (unsigned m = 0; m < scene->mNumMeshes; ++m)
            EXPECT_LE(scene->mMeshes[m]->mNumVertices, 65535u) << name;
        for (unsigned m = 0; m < scene->mNumMaterials; ++m) {
            aiString texture;
            // Materials without a diffuse texture are skipped, and only the first diffuse slot of
            // each material is checked.
            if (scene->mMaterials[m]->GetTexture(aiTextureType_DIFFUSE, 0, &texture) != AI_SUCCESS)
                continue;
            // The texture path stored in the model is taken as a bare name under data\images.
            EXPECT_TRUE(DataFileExists(std::string("data\\images\\") + texture.C_Str()))
                << name << " names missing texture " << texture.C_Str();
        }
    }
}

TEST(ReferenceWalk, PlaylistReadsWithTheSoundManagersReaderAndNamesExistingMusic)
{
    std::vector<std::string> lists = FilesUnder("data/sound", ".m3u");
    ASSERT_FALSE(lists.empty());
    for (const std::string& name : lists) {
        std::string text = ReadText(name);
        // The header line, together with its line end, must open the file.
        EXPECT_TRUE(text.starts_with("#EXTM3U\n")) << name;
        EXPECT_TRUE(text.ends_with("\n")) << name << ": the last file name needs its line end";
        std::istringstream in(text);
        std::vector<PlaylistEntry> entries;
        // AppendPlaylist appends to entries, which starts empty, so the count below belongs to
        // this list alone.
        AppendPlaylist(in, entries);
        // Each play list must yield exactly three entries.
        EXPECT_EQ(entries.size(), 3u) << name;
        for (const PlaylistEntry& entry : entries) {
            EXPECT_TRUE(DataFileExists("data\\sound\\" + entry.file)) << name << " names missing " << entry.file;
            EXPECT_FALSE(entry.title.empty()) << entry.file;
            // Each track's length as read from the list must be at least 60 seconds.
            EXPECT_GE(entry.lengthSeconds, 60) << entry.file;
        }
    }
}
