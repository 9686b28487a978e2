#include "definition_files.h"

#include "catalogue.h"
#include "text_format.h"

namespace {

// Keys are written as key=value with no blanks: the reader compares the
// material and volume names with the text right after the '='.
void WriteRacer(OutputTree& out, const RacerInfo& racer)
{
    const RacerHandling& h = racer.handling;
    std::string text = "<graphics>\n";
    text += Format("FileLocation=\"%s\"\n", RacerObjectFile(racer).c_str());
    text += Format("ParticleFile=\"%s\"\n", RacerTrailFile(racer).c_str());
    text += "</graphics>\n<physics>\n";
    text += Format("Mass=%g\n", h.mass);
    text += Format("Material=%s\n", h.material);
    text += "BoundingVolume=SPHERE\n";
    text += Format("RearAcceleration=%g\n", h.rearAcceleration);
    text += Format("DeltaTurnAngle=%g\n", h.deltaTurnAngle);
    text += Format("MaxTurnAngle=%g\n", h.maxTurnAngle);
    text += Format("SideAcceleration=%g\n", h.sideAcceleration);
    text += Format("BrakeAcceleration=%g\n", h.brakeAcceleration);
    text += Format("StrafeAcceleration=%g\n", h.strafeAcceleration);
    text += Format("DragCoefficient=%g\n", h.dragCoefficient);
    text += "</physics>\n<ai>\n</ai>\n";
    out.WriteText(std::string("data\\objects\\") + racer.stem + ".goa", text);
}

// Pickups have no trail and no driver; graphics first so the sphere fits the model.
void WritePickup(OutputTree& out, const PickupInfo& pickup)
{
    std::string text = "<graphics>\n";
    text += Format("FileLocation=\"data\\objects\\%s.gob\"\n", pickup.stem);
    text += "</graphics>\n<physics>\n";
    text += Format("Mass=%g\n", pickup.mass);
    text += Format("Material=%s\n", pickup.material);
    text += "BoundingVolume=SPHERE\n";
    text += "</physics>\n";
    out.WriteText(std::string("data\\objects\\") + pickup.stem + ".goa", text);
}

} // namespace

void WriteDefinitionFiles(OutputTree& out)
{
    for (const RacerInfo& racer : Racers())
        WriteRacer(out, racer);
    for (const PickupInfo& pickup : Pickups())
        WritePickup(out, pickup);
}
