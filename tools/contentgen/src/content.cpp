/*
 * Runs every generator in turn against one OutputTree, so a write that fails in any of them still
 * shows in the single result returned at the end.
 */
#include "content.h"

#include "config_files.h"
#include "definition_files.h"
#include "fonts.h"
#include "hud_images.h"
#include "model_files.h"
#include "object_files.h"
#include "output_tree.h"
#include "particle_files.h"
#include "race_track_file.h"
#include "screen_images.h"
#include "sound_files.h"
#include "textures.h"

bool GenerateContent(const std::string& root, const ContentOptions& options)
{
    OutputTree out(root);
    WriteConfigFiles(out);
    WriteDefinitionFiles(out);
    WriteObjectFiles(out);
    WriteModelFiles(out);
    WriteParticleFiles(out);
    WriteRaceTrack(out);

    Fonts fonts;
    // Textures, HUD and screen images all letter text, so all three are skipped together when any
    // one of the three faces is missing.
    if (!fonts.Valid())
        out.Fail("the Liberation fonts are missing; images with text were not made");
    else {
        WriteTextures(out, fonts);
        WriteHudImages(out, fonts);
        WriteScreenImages(out, fonts);
    }
    if (options.audio)
        WriteSoundFiles(out);
    return !out.Failed();
}
