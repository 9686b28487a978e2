/*
 * Builds each model and writes its .x text under data\models, named by stem. Each racer is written
 * twice from one mesh: first at its built size, then scaled by kShowcaseScale with a _showcase
 * suffix.
 */
#include "model_files.h"

#include "catalogue.h"
#include "prop_models.h"
#include "racer_models.h"

namespace {

void WriteModel(OutputTree& out, const std::string& stem, const Mesh& mesh)
{
    out.WriteText("data\\models\\" + stem + ".x", mesh.ToXFile());
}

} // namespace

void WriteModelFiles(OutputTree& out)
{
    for (size_t i = 0; i < Racers().size(); ++i) {
        Mesh racer = BuildRacerModel(Racers()[i], static_cast<int>(i));
        WriteModel(out, Racers()[i].stem, racer);
        // The scaling comes after the first write, so the plain file keeps the original size.
        racer.Scale(kShowcaseScale);
        WriteModel(out, std::string(Racers()[i].stem) + "_showcase", racer);
    }
    WriteModel(out, "damagesphere", BuildDamageSphere());
    WriteModel(out, "speedsphere", BuildSpeedSphere());
    WriteModel(out, "torus", BuildTorus());
    WriteModel(out, "lamp", BuildLamp());
    WriteModel(out, "intro1", BuildScreenQuad("intro1", "intro1.png"));
    WriteModel(out, "intro2", BuildScreenQuad("intro2", "intro2.png"));
    WriteModel(out, "menubg", BuildScreenQuad("menubg", "menubg.bmp"));
    WriteModel(out, "racecomplete", BuildScreenQuad("racecomplete", "racecomplete.png"));
}
