/*
 * Writes one .gob file per game object under data\objects, each a single line of kind, resource
 * path, effect and technique. Each racer gets a lit model, a lit showcase model and a HUD name
 * sprite. Pickups, the torus and the lamp are lit models. HUD pieces and menu arrows are sprites
 * drawn with the screen technique, and the four full-screen pictures are models drawn with that
 * same technique.
 */
#include "object_files.h"

#include "catalogue.h"
#include "text_format.h"

#include <string>

namespace {

void WriteObject(OutputTree& out, const std::string& name, const char* kind, const std::string& resource,
                 const char* effect, const char* technique)
{
    // The four fields are separated by single spaces on one line ended by a newline.
    out.WriteText("data\\objects\\" + name + ".gob",
                  Format("%s %s %s %s\n", kind, resource.c_str(), effect, technique));
}

// HUD pieces and icons: sprites in screen units, drawn over the scene.
void WriteSprite(OutputTree& out, const std::string& name, const std::string& image)
{
    WriteObject(out, name, "SPRITE", image, kDefaultEffect, kScreenTechnique);
}

// Full-screen pictures are quads spanning the screen (-1..1), so they fill
// it wherever the state leaves their position.
void WriteBackground(OutputTree& out, const std::string& name, const std::string& model)
{
    WriteObject(out, name, "MODEL", "data\\models\\" + model + ".x", kDefaultEffect, kScreenTechnique);
}

void WriteLitModel(OutputTree& out, const std::string& name, const std::string& model)
{
    // Lit models use the lighting effect and the lit technique, while sprites and backgrounds
    // share the default effect.
    WriteObject(out, name, "MODEL", "data\\models\\" + model + ".x", kLightingEffect, kLitTechnique);
}

} // namespace

void WriteObjectFiles(OutputTree& out)
{
    for (const RacerInfo& racer : Racers()) {
        WriteLitModel(out, racer.stem, racer.stem);
        WriteLitModel(out, std::string(racer.stem) + "_showcase", std::string(racer.stem) + "_showcase");
        WriteSprite(out, std::string("hud") + racer.stem, std::string("hudname_") + racer.stem + ".png");
    }
    for (const PickupInfo& pickup : Pickups())
        WriteLitModel(out, pickup.stem, pickup.stem);
    WriteLitModel(out, "torus", "torus");
    // The object name and the model stem differ here: the object light uses lamp.x.
    WriteLitModel(out, "light", "lamp");

    WriteSprite(out, "hudspeed", "hudspeed.png");
    WriteSprite(out, "hudhealth", "hudhealth.png");
    WriteSprite(out, "hudsneedle", "hudsneedle.png");
    WriteSprite(out, "hudhneedle", "hudhneedle.png");
    // Gives hudfirst through hudfourth, each naming an image of the same name plus .png.
    const char* places[] = {"first", "second", "third", "fourth"};
    for (const char* place : places)
        WriteSprite(out, std::string("hud") + place, std::string("hud") + place + ".png");
    WriteSprite(out, "hudstat", "hudstat.png");
    WriteSprite(out, "hudstatmet", "hudstatmet.png");
    WriteSprite(out, "menuhelp", "menuhelp.png");
    WriteSprite(out, "arrowleft", "arrowleft.png");
    WriteSprite(out, "arrowright", "arrowright.png");
    WriteSprite(out, "arrowlefthl", "arrowlefthl.png");
    WriteSprite(out, "arrowrighthl", "arrowrighthl.png");

    WriteBackground(out, "intro1", "intro1");
    WriteBackground(out, "intro2", "intro2");
    WriteBackground(out, "menubg", "menubg");
    // The object name raceCompletebg uses the model racecomplete.
    WriteBackground(out, "raceCompletebg", "racecomplete");
}
