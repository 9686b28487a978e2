/*
 * Reads object definition files and applies them to game objects. The text is split into lines,
 * and exact <graphics>, <physics> and <ai> lines open sections that are read as key=value lines up
 * to their closer. Parsing records the sections in file order, with problems and a missing closer
 * noted. ReadDefinition reports those once through a message box and then applies every section in
 * order: graphics loads the model and trail, physics creates the body and copies its values, and
 * ai creates an agent. ComputeInertia runs afterwards, once the body's volume and mass are set.
 */
#include "game/goa_definition.h"

#include "core/file_path.h"
#include "game/ai_manager.h"
#include "game/game_object.h"
#include "geometry/box3d.h"
#include "geometry/sphere3d.h"
#include "physics/physics_manager.h"
#include "platform/message_box.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

namespace {

// Markers must equal a whole line. A carriage return left by a CRLF file also prevents a match,
// since lines are split on '\n' only.
constexpr char kGraphicsOpener[] = "<graphics>";
constexpr char kGraphicsCloser[] = "</graphics>";
constexpr char kPhysicsOpener[] = "<physics>";
constexpr char kPhysicsCloser[] = "</physics>";
constexpr char kAiOpener[] = "<ai>";
constexpr char kAiCloser[] = "</ai>";

// A trailing newline adds no empty last line, while an empty line between two newlines is kept:
// "a\nb\n" gives {"a", "b"}, and "a\n\nb" gives {"a", "", "b"}.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A number key's value; one that is not finite ("nan", "inf", 1e999)
// would carry into the racer's motion and lose it from the track at the
// first step, so it is left unset and recorded in `problems`.
void SetNumber(std::optional<double>& field, const char* key, const std::string& value,
               std::vector<std::string>& problems)
{
    // strtod skips leading spaces and ignores trailing text. A value with no number gives 0, which
    // is finite and is stored without a problem.
    const double number = std::strtod(value.c_str(), nullptr);
    if (std::isfinite(number))
        field = number;
    else
        problems.push_back(std::string(key) + " =" + value + " is not a finite number");
}

// A quoted path: the first and the last character are dropped.
std::string PathValue(const std::string& value) { return value.size() >= 2 ? value.substr(1, value.size() - 2) : ""; }

// The first key of a graphics section that occurs in the line takes the value.
void ReadGraphicsLine(const std::string& line, const std::string& value, GoaGraphics& graphics)
{
    // The search covers the whole line, value included; a line containing both keys sets
    // fileLocation.
    if (line.find("FileLocation") != std::string::npos)
        graphics.fileLocation = PathValue(value);
    else if (line.find("ParticleFile") != std::string::npos)
        graphics.particleFile = PathValue(value);
}

void ReadPhysicsLine(const std::string& line, const std::string& value, GoaPhysics& physics,
                     std::vector<std::string>& problems)
{
    auto has = [&line](const char* key) { return line.find(key) != std::string::npos; };
    auto number = [&](std::optional<double>& field, const char* key) { SetNumber(field, key, value, problems); };
    // The first key in this order that occurs anywhere in the line wins.
    if (has("Mass"))
        number(physics.mass, "Mass");
    else if (has("Material"))
        physics.material = MaterialCode(value);
    else if (has("BoundingVolume"))
        physics.boundingVolume = value;
    else if (has("RearAcceleration"))
        number(physics.rearAcceleration, "RearAcceleration");
    else if (has("DeltaTurnAngle"))
        number(physics.deltaTurnAngle, "DeltaTurnAngle");
    else if (has("MaxTurnAngle"))
        number(physics.maxTurnAngle, "MaxTurnAngle");
    else if (has("SideAcceleration"))
        number(physics.sideAcceleration, "SideAcceleration");
    else if (has("BrakeAcceleration"))
        number(physics.brakeAcceleration, "BrakeAcceleration");
    else if (has("StrafeAcceleration"))
        number(physics.strafeAcceleration, "StrafeAcceleration");
    else if (has("DragCoefficient"))
        number(physics.dragCoefficient, "DragCoefficient");
}

// Reads lines from `next` up to the closer (consumed) or the end into
// `section`. False when the file ends first.
bool ReadSection(const std::vector<std::string>& lines, size_t& next, const char* closer, GoaSection& section,
                 std::vector<std::string>& problems)
{
    // Ai sections match neither kind below, so their lines are only scanned for the closer.
    for (; next < lines.size(); ++next) {
        const std::string& line = lines[next];
        // Only the exact closer ends a section. Another opener inside is an ordinary line without
        // '=', so sections never nest, and a missing closer reads to the end of the file.
        if (line == closer) {
            ++next;
            return true;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        // The value is everything after the first '=', untrimmed. "Mass = 5" gives " 5", which
        // strtod still reads as 5, but "Material = IRON" gives " IRON", which MaterialCode does
        // not match.
        const std::string value = line.substr(equals + 1);
        if (section.kind == GoaSection::Graphics)
            ReadGraphicsLine(line, value, section.graphics);
        else if (section.kind == GoaSection::Physics)
            ReadPhysicsLine(line, value, section.physics, problems);
    }
    return false;
}

// The model's box size / 4, as a length: the racer's bounding radius.
double RadiusFromModel(const GameGraphics& graphics, const GrObject* model)
{
    // Example: origin (-4,-4,-4) and extent (4,4,4) give a quarter size of (2,2,2) and a radius of
    // sqrt(12), about 3.46.
    float origin[3], extent[3];
    graphics.GetBounds(origin, extent, model);
    const Vector3D quarter((extent[0] - origin[0]) / 4.0, (extent[1] - origin[1]) / 4.0,
                           (extent[2] - origin[2]) / 4.0);
    return quarter.Length();
}

// A later section with FileLocation destroys the earlier model before loading; if that load fails,
// the object is left undrawn. A section without FileLocation keeps the current model.
void ApplyGraphics(const GoaGraphics& graphics, GameObject& object)
{
    GameGraphics& gr = object.services.graphics;
    if (graphics.fileLocation) {
        if (object.model)
            gr.DestroyObject(object.model);
        object.model = gr.LoadObject(*graphics.fileLocation, 1);
        if (object.model) {
            gr.CenterObjectMesh(object.model);
            gr.SetPositionParams(true, object.model);
        } else {
            // The object runs undrawn; told once per run, not per object made.
            ShowMessageBoxOnce(("Cannot load the object file\n" + *graphics.fileLocation).c_str(), "ERROR");
        }
    }
    // A trail needs a model to follow; without one it would hang at the origin.
    if (graphics.particleFile && object.model) {
        // trailFile is set first because AttachTrail reads it from the object. It is cleared on
        // failure so that Revive does not try to attach it again.
        object.trailFile = *graphics.particleFile;
        if (!object.AttachTrail()) {
            // The racer runs without its trail; told once per run, not per racer made.
            object.trailFile.clear();
            ShowMessageBoxOnce(("Cannot load the particle file\n" + *graphics.particleFile).c_str(), "ERROR");
        }
    }
}

void ApplyPhysics(const GoaPhysics& physics, GameObject& object)
{
    // If creation fails, the object keeps any body it already had and this section is ignored.
    RigidBody* body = PhysicsManager::CreateBody();
    if (!body)
        return;
    // A second physics section replaces the first one's body rather than
    // leaving it on the track with no owner.
    PhysicsManager::RemoveBody(object.body);
    object.body = body;
    // Only keys present in the section overwrite the new body's values; the rest keep what
    // CreateBody gave it.
    if (physics.mass)
        body->mass = *physics.mass;
    if (physics.material)
        body->materialCode = *physics.material;
    // The radius comes from the model's bounds, so the graphics section must come before the
    // physics section in the file. Otherwise the sphere is default-constructed and body->radius is
    // left as it was.
    if (physics.HasSphere()) {
        if (object.model) {
            body->radius = RadiusFromModel(object.services.graphics, object.model);
            body->boundVol = std::make_unique<ns_Geometry::Sphere3D>(Point3D(0, 0, 0), body->radius);
        } else {
            body->boundVol = std::make_unique<ns_Geometry::Sphere3D>();
        }
    }
    if (physics.rearAcceleration)
        body->thrustAcceleration = *physics.rearAcceleration;
    if (physics.deltaTurnAngle)
        body->turnRate = *physics.deltaTurnAngle;
    if (physics.maxTurnAngle)
        body->turnLimit = *physics.maxTurnAngle;
    if (physics.sideAcceleration)
        body->sidewaysAcceleration = *physics.sideAcceleration;
    if (physics.brakeAcceleration)
        body->brakeAcceleration = *physics.brakeAcceleration;
    if (physics.strafeAcceleration)
        body->strafeAcceleration = *physics.strafeAcceleration;
    if (physics.dragCoefficient)
        body->dragCoefficient = *physics.dragCoefficient;
}

// Any earlier agent is replaced, so several ai sections still leave one agent; with no manager, no
// agent is made.
void ApplyAi(GameObject& object, AIManager* aiManager)
{
    if (!aiManager)
        return;
    if (object.agent)
        aiManager->Remove(object.agent);
    object.agent = aiManager->CreateAgent();
}

} // namespace

// Exact, case-sensitive match, in listed order: TITANIUM gives MATERIAL_IRON + 3. Any other text,
// including padded or empty text, gives MATERIAL_NONE.
int MaterialCode(const std::string& name)
{
    static const char* const kNames[] = {"IRON", "ADAMANTIUM", "MITHRIL", "TITANIUM", "CONCRETE"};
    for (int i = 0; i < 5; ++i)
        if (name == kNames[i])
            return MATERIAL_IRON + i;
    return MATERIAL_NONE;
}

// The last physics section is returned, the same one whose body ApplyGoaDefinition leaves on the
// object.
const GoaPhysics* GoaDefinition::Physics() const
{
    for (auto it = sections.rbegin(); it != sections.rend(); ++it)
        if (it->kind == GoaSection::Physics)
            return &it->physics;
    return nullptr;
}

const GoaGraphics* GoaDefinition::Graphics() const
{
    for (auto it = sections.rbegin(); it != sections.rend(); ++it)
        if (it->kind == GoaSection::Graphics)
            return &it->graphics;
    return nullptr;
}

// After parsing with skipAi there is never an Ai section, since those openers are then skipped as
// stray lines.
bool GoaDefinition::HasAi() const
{
    for (const GoaSection& section : sections)
        if (section.kind == GoaSection::Ai)
            return true;
    return false;
}

GoaDefinition ParseGoaDefinition(const std::string& text, bool skipAi)
{
    GoaDefinition definition;
    // Set here so a parsed text, even an empty one, can be told apart from the unopened default
    // that ReadGoaDefinition returns on failure.
    definition.opened = true;
    const std::vector<std::string> lines = SplitLines(text);
    size_t next = 0;
    while (next < lines.size()) {
        const std::string& line = lines[next++];
        GoaSection section;
        const char* closer = nullptr;
        if (line == kGraphicsOpener) {
            section.kind = GoaSection::Graphics;
            closer = kGraphicsCloser;
        } else if (line == kPhysicsOpener) {
            section.kind = GoaSection::Physics;
            closer = kPhysicsCloser;
        } else if (line == kAiOpener && !skipAi) {
            section.kind = GoaSection::Ai;
            closer = kAiCloser;
        } else {
            continue;
        }
        // An unclosed section leaves next at the end, so at most one closer is recorded. The
        // partial section is still kept and applied.
        if (!ReadSection(lines, next, closer, section, definition.problems))
            definition.endsBefore = closer;
        definition.sections.push_back(std::move(section));
    }
    return definition;
}

GoaDefinition ReadGoaDefinition(const std::string& path, bool skipAi)
{
    std::ifstream file(NativePath(path), std::ios::binary);
    // A file that cannot be opened yields an empty definition, so nothing is applied to the
    // object.
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    return ParseGoaDefinition(text.str(), skipAi);
}

void ApplyGoaDefinition(const GoaDefinition& definition, GameObject& object, AIManager* aiManager)
{
    for (const GoaSection& section : definition.sections) {
        switch (section.kind) {
        case GoaSection::Graphics:
            ApplyGraphics(section.graphics, object);
            break;
        case GoaSection::Physics:
            ApplyPhysics(section.physics, object);
            break;
        case GoaSection::Ai:
            ApplyAi(object, aiManager);
            break;
        }
    }
}

void ReadDefinition(const std::string& path, GameObject& object, bool skipAi, AIManager* aiManager,
                    bool tellMissingBody)
{
    const GoaDefinition definition = ReadGoaDefinition(path, skipAi);
    auto tell = [&path](const std::string& problem) { ShowMessageBoxOnce((path + ": " + problem).c_str(), "ERROR"); };
    // An object left without a body is then the caller's one message.
    if (tellMissingBody || definition.Physics()) {
        if (!definition.opened)
            tell("cannot be opened; the object is made without it (not drawn, no body)");
        for (const std::string& problem : definition.problems)
            tell(problem + "; the value is ignored");
        if (!definition.endsBefore.empty())
            tell("the file ends before its \"" + definition.endsBefore +
                 "\" line (is it cut short?); what it holds up to there is used");
        if (definition.opened && !definition.Graphics())
            tell("holds no <graphics> section; the object is not drawn");
        if (definition.opened && !definition.Physics())
            tell("holds no <physics> section; the object has no body");
    }
    // Applied even after problems are reported: rejected numbers are simply absent, and a
    // cut-short file is used up to its end.
    ApplyGoaDefinition(definition, object, aiManager);
}

// For a sphere each diagonal entry is 2/5 m r^2: r = 2 and m = 10 give 16.
void ComputeInertia(RigidBody& body)
{
    const ns_Geometry::BoundVol* volume = body.boundVol.get();
    if (volume && volume->type == ns_Geometry::kSphereVolume) {
        const double r = static_cast<const ns_Geometry::Sphere3D*>(volume)->radius;
        const double moment = r * (r * body.mass) * 2.0 * 0.2;
        for (int axis = 0; axis < 3; ++axis)
            body.inertia(axis, axis) = moment;
    } else if (volume && volume->type == ns_Geometry::kBoxVolume) {
        // Each axis uses only its own half-extent: m = 6 and h = (1, 2, 3) give (1, 4, 9).
        const Vector3D h = static_cast<const ns_Geometry::Box3D*>(volume)->HalfExtents();
        for (int axis = 0; axis < 3; ++axis)
            body.inertia(axis, axis) = body.mass * h[axis] * h[axis] / 6.0;
    }
    // secondInertia holds the reciprocals of the diagonal. With neither a sphere nor a box, the
    // existing inertia values are inverted as they stand.
    for (int axis = 0; axis < 3; ++axis)
        body.secondInertia(axis, axis) = 1.0 / body.inertia(axis, axis);
}
