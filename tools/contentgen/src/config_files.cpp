#include "config_files.h"

#include "catalogue.h"
#include "text_format.h"

namespace {

// Windowed 1024 x 768 so a first start never grabs the whole screen.
void WriteStartupConfig(OutputTree& out)
{
    out.WriteText("data\\cfg\\stconfig.cfg",
                  "Graphics\n"
                  "\tScreen_Width = 1024\n"
                  "\tScreen_Height = 768\n"
                  "\tColor_Depth = 32\n"
                  "\tFull_Screen_Mode = 0\n"
                  "Sound\n"
                  "\tMusicVolume= 70\n"
                  "\tSoundVolume= 90\n");
}

void WriteStateConfig(OutputTree& out)
{
    out.WriteText("data\\cfg\\app.asm",
                  "INTRO_STATE\n"
                  "\tWait Time= 4000\n"
                  "\tNum Screens= 2\n"
                  "\tScreen= data\\objects\\intro1.gob\n"
                  "\tScreen= data\\objects\\intro2.gob\n"
                  "MENU_STATE\n"
                  "\tBackground= menubg.bmp\n");
}

// Turn, tilt and depth rates are per millisecond: a quarter turn of the
// torus takes about 0.4 s, opening an entry about half a second. The menu's
// camera sits at the origin looking along +z (the racer models stand at
// z = 18), so the torus stands in front of it at positive z and comes
// closer when an entry opens.
void WriteMenuConfig(OutputTree& out)
{
    std::string text = "Background\n"
                       "\tTexture= data\\objects\\menubg.gob\n"
                       "Torus\n"
                       "\tfile= data\\objects\\torus.gob\n"
                       "\tnumMenus= 4\n"
                       "\trotIncY= 0.004000\n"
                       "\trotIncX= 0.003000\n"
                       "\tposInc= 0.001500\n"
                       "\tinitLowZ= 2.750000\n"
                       "\thighZ= 2.000000\n"
                       "\tinitRot= 0.000000\n"
                       "Racer Selection\n"
                       "\tRacers\n"
                       "\t\tNumRacers= 4\n"
                       "\t\tScaleX= 1.000000\n"
                       "\t\tScaleZ= 1.000000\n"
                       "\t\tPosX= 0.000000\n"
                       "\t\tPosZ= 18.000000\n";
    for (const RacerInfo& racer : Racers())
        text += Format("\t\tRacer= %s\n", RacerShowcaseFile(racer).c_str());
    text += "Exit\n"
            "\tScaleX= 1.000000\n"
            "\tScaleY= 1.000000\n"
            "\t ScaleZ= 1.000000\n"
            "\tTimer= 1000\n";
    out.WriteText("data\\cfg\\menucfg.cfg", text);
}

} // namespace

void WriteConfigFiles(OutputTree& out)
{
    WriteStartupConfig(out);
    WriteStateConfig(out);
    WriteMenuConfig(out);
}
