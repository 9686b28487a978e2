/*
 * Stands in for the graphics interface in tests and stores the effect of each call in plain
 * records (objects, particle systems, cameras, lights, fonts, drawn texts) that tests then
 * inspect. Each handle given out is the address of its record cast to the library's opaque type.
 * Each call that takes a handle finds its record by comparing addresses and ignores handles it
 * never issued. Files listed in missingFiles fail to load, and loaded objects take their bounds
 * from loadBoundsMin and loadBoundsMax. Killing an owner's particle systems only marks the owner,
 * so HasParticleSystemsOf keeps reporting them until LetKilledParticleSystemsLeave runs.
 */
#include "recording_game_graphics.h"

#include <algorithm>
#include <cstring>

namespace {
// Handles are the addresses of the records, cast to the library's opaque types.
template <typename Handle, typename Record>
Handle* HandleOf(Record& record)
{
    // The handle is only a label: RecordOf finds the record again by comparing this address and
    // never dereferences the handle.
    return reinterpret_cast<Handle*>(&record);
}

template <typename Record, typename Container>
Record* RecordOf(Container& records, const void* handle)
{
    // Linear scan over every record; a handle this container did not issue gives nullptr.
    for (auto& record : records)
        if (static_cast<const void*>(&record) == handle)
            return &record;
    return nullptr;
}
} // namespace

const RecordedText* RecordingGameGraphics::FindText(const std::string& text) const
{
    // Returns the first drawn text equal to text, or nullptr.
    for (const RecordedText& t : m_Texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

RecordedObject* RecordingGameGraphics::Object(const GrObject* handle)
{
    return handle ? RecordOf<RecordedObject>(m_Objects, handle) : nullptr;
}

RecordedObject* RecordingGameGraphics::FindObject(const std::string& file)
{
    // Destroyed records are kept but skipped here, so a file loaded again after DestroyObject
    // finds the newer record.
    for (RecordedObject& object : m_Objects)
        if (!object.destroyed && object.file == file)
            return &object;
    return nullptr;
}

RecordedCamera* RecordingGameGraphics::Camera(GrCamera* handle)
{
    return handle ? RecordOf<RecordedCamera>(m_Cameras, handle) : nullptr;
}

RecordedParticleSystem* RecordingGameGraphics::Particles(GrParticleSystem* handle)
{
    return handle ? RecordOf<RecordedParticleSystem>(m_Particles, handle) : nullptr;
}

bool RecordingGameGraphics::IsMissing(const std::string& file) const
{
    return std::find(missingFiles.begin(), missingFiles.end(), file) != missingFiles.end();
}

GrObject* RecordingGameGraphics::LoadObject(const std::string& gobFile, int group)
{
    if (IsMissing(gobFile))
        return nullptr;
    // Each load makes a new record, even for a file already loaded, so two loads give two distinct
    // handles.
    RecordedObject& object = m_Objects.emplace_back();
    object.file = gobFile;
    object.group = group;
    std::memcpy(object.boundsMin, loadBoundsMin, sizeof object.boundsMin);
    std::memcpy(object.boundsMax, loadBoundsMax, sizeof object.boundsMax);
    return HandleOf<GrObject>(object);
}

void RecordingGameGraphics::DestroyObject(GrObject*& object)
{
    // The record stays and is only flagged, so later calls with another copy of the handle still
    // find it; the caller's pointer is set to nullptr either way.
    if (RecordedObject* record = Object(object))
        record->destroyed = true;
    object = nullptr;
}

void RecordingGameGraphics::SetPosition(float x, float y, float z, GrObject* object)
{
    if (RecordedObject* record = Object(object)) {
        record->position[0] = x;
        record->position[1] = y;
        record->position[2] = z;
    }
}

void RecordingGameGraphics::SetPositionMatrix(const double* rowMajor16, GrObject* object)
{
    if (RecordedObject* record = Object(object))
        std::memcpy(record->matrix, rowMajor16, sizeof record->matrix);
}

void RecordingGameGraphics::SetRotation(float x, float y, float z, GrObject* object)
{
    if (RecordedObject* record = Object(object)) {
        record->rotation[0] = x;
        record->rotation[1] = y;
        record->rotation[2] = z;
        // A fresh absolute rotation clears any earlier relative rotation.
        std::fill(record->rotatedBy, record->rotatedBy + 3, 0.0f);
    }
}

void RecordingGameGraphics::Rotate(float x, float y, float z, GrObject* object)
{
    if (RecordedObject* record = Object(object)) {
        // Overwrites rather than adds, so only the last Rotate since SetRotation is kept.
        record->rotatedBy[0] = x;
        record->rotatedBy[1] = y;
        record->rotatedBy[2] = z;
    }
}

void RecordingGameGraphics::SetScale(float factor, GrObject* object)
{
    if (RecordedObject* record = Object(object))
        record->scale = factor;
}

void RecordingGameGraphics::HideObject(GrObject* object)
{
    if (RecordedObject* record = Object(object))
        record->hidden = true;
}

void RecordingGameGraphics::ShowObject(GrObject* object)
{
    if (RecordedObject* record = Object(object))
        record->hidden = false;
}

void RecordingGameGraphics::CenterObjectMesh(GrObject* object)
{
    if (RecordedObject* record = Object(object))
        record->centred = true;
}

void RecordingGameGraphics::SetPositionParams(bool flag, GrObject* object)
{
    if (RecordedObject* record = Object(object))
        record->positionParams = flag;
}

void RecordingGameGraphics::GetBounds(float origin[3], float extent[3], const GrObject* object) const
{
    // Object is non-const only because it returns a mutable record; origin gets the stored minimum
    // and extent the stored maximum, or zeros for an unknown handle.
    const RecordedObject* record = const_cast<RecordingGameGraphics*>(this)->Object(object);
    for (int i = 0; i < 3; ++i) {
        origin[i] = record ? record->boundsMin[i] : 0.0f;
        extent[i] = record ? record->boundsMax[i] : 0.0f;
    }
}

GrParticleSystem* RecordingGameGraphics::CreateParticleSystem(const std::string& file, const float* position)
{
    if (IsMissing(file))
        return nullptr;
    RecordedParticleSystem& system = m_Particles.emplace_back();
    system.file = file;
    // A null position leaves the record's default position.
    if (position)
        std::memcpy(system.position, position, sizeof system.position);
    return HandleOf<GrParticleSystem>(system);
}

void RecordingGameGraphics::AttachParticleSystem(GrParticleSystem* system, GrObject* object)
{
    if (RecordedParticleSystem* record = Particles(system))
        record->attachedTo = object;
}

void RecordingGameGraphics::SetParticleTrail(GrParticleSystem* system)
{
    if (RecordedParticleSystem* record = Particles(system))
        record->trail = true;
}

void RecordingGameGraphics::KillParticleSystemsOf(const GrObject* object)
{
    // Only marks the owner, once however often it is killed; its attached systems still count in
    // HasParticleSystemsOf until LetKilledParticleSystemsLeave.
    if (object && !ParticlesKilled(object))
        m_KilledParticleOwners.push_back(object);
}

void RecordingGameGraphics::ReviveParticleSystemsOf(const GrObject* object)
{
    // Removes the mark, so systems revived before the next LetKilledParticleSystemsLeave never
    // leave.
    std::erase(m_KilledParticleOwners, object);
}

bool RecordingGameGraphics::HasParticleSystemsOf(const GrObject* object)
{
    return std::any_of(m_Particles.begin(), m_Particles.end(), [object](const RecordedParticleSystem& system) {
        return system.attachedTo == object && !system.left;
    });
}

void RecordingGameGraphics::LetKilledParticleSystemsLeave()
{
    // Each system attached to a marked owner is flagged as left for good, then all marks are
    // dropped.
    for (RecordedParticleSystem& system : m_Particles)
        if (ParticlesKilled(system.attachedTo))
            system.left = true;
    m_KilledParticleOwners.clear();
}

bool RecordingGameGraphics::ParticlesKilled(const GrObject* object) const
{
    return std::find(m_KilledParticleOwners.begin(), m_KilledParticleOwners.end(), object) !=
           m_KilledParticleOwners.end();
}

int RecordingGameGraphics::AddLight(const float position[3], float range, const GrLightColor colors[6], float extra)
{
    RecordedLight& light = m_Lights.emplace_back();
    std::memcpy(light.position, position, sizeof light.position);
    light.range = range;
    std::copy(colors, colors + 6, light.colors);
    light.extra = extra;
    // Indexes count from 0 in the order added; ResetScene empties the list, so numbering starts
    // over.
    return static_cast<int>(m_Lights.size()) - 1;
}

// Lights are recorded only by AddLight; this call leaves no trace.
void RecordingGameGraphics::AssignLights(int) {}

int RecordingGameGraphics::AddCamera(const double eye[3], const double at[3], const double up[3])
{
    RecordedCamera& camera = m_Cameras.emplace_back();
    std::copy(eye, eye + 3, camera.eye);
    std::copy(at, at + 3, camera.at);
    std::copy(up, up + 3, camera.up);
    return static_cast<int>(m_Cameras.size()) - 1;
}

GrCamera* RecordingGameGraphics::GetCamera(int index)
{
    // The current camera is the last one added, as in a race.
    if (index == -1)
        index = static_cast<int>(m_Cameras.size()) - 1;
    // Any other out-of-range index gives nullptr, and so does -1 with no cameras, since it becomes
    // -1 again.
    if (index < 0 || index >= static_cast<int>(m_Cameras.size()))
        return nullptr;
    return HandleOf<GrCamera>(m_Cameras[index]);
}

void RecordingGameGraphics::SetCameraEye(GrCamera* camera, const double xyz[3])
{
    if (RecordedCamera* record = Camera(camera))
        std::copy(xyz, xyz + 3, record->eye);
}

void RecordingGameGraphics::SetCameraAt(GrCamera* camera, const double xyz[3])
{
    if (RecordedCamera* record = Camera(camera))
        std::copy(xyz, xyz + 3, record->at);
}

void RecordingGameGraphics::SetCameraUp(GrCamera* camera, const double xyz[3])
{
    if (RecordedCamera* record = Camera(camera))
        std::copy(xyz, xyz + 3, record->up);
}

void RecordingGameGraphics::ClearCameras()
{
    m_Cameras.clear();
    // The count survives the clear and records how many times cameras were cleared, even when none
    // were present.
    ++m_CameraClears;
}

bool RecordingGameGraphics::GetCameraView(const GrCamera* camera, double eye[3], double at[3], double up[3]) const
{
    // RecordOf compares addresses only, so a null camera matches nothing; false leaves the outputs
    // unwritten.
    const RecordedCamera* record = RecordOf<const RecordedCamera>(m_Cameras, camera);
    if (!camera || !record)
        return false;
    std::copy(record->eye, record->eye + 3, eye);
    std::copy(record->at, record->at + 3, at);
    std::copy(record->up, record->up + 3, up);
    return true;
}

int RecordingGameGraphics::CreateFont(const std::string& face, int height)
{
    m_Fonts.push_back({face, height});
    // Returns the new font's position in the list.
    return static_cast<int>(m_Fonts.size()) - 1;
}

// An index outside the list is ignored.
void RecordingGameGraphics::RemoveFont(int font)
{
    // Later fonts move down one index, as in the graphics library.
    if (font >= 0 && font < static_cast<int>(m_Fonts.size()))
        m_Fonts.erase(m_Fonts.begin() + font);
}

void RecordingGameGraphics::DrawText(int font, int x, int y, const std::string& text, uint32_t color)
{
    // Every call is appended in order, and FindText returns the first match.
    m_Texts.push_back({font, x, y, text, color});
}

void RecordingGameGraphics::ResetScene()
{
    // Objects are flagged destroyed rather than erased, so their handles still resolve; lights and
    // particle kill marks are cleared, while cameras, particle systems, fonts and texts stay.
    ++m_Resets;
    for (RecordedObject& object : m_Objects)
        object.destroyed = true;
    m_Lights.clear();
    m_KilledParticleOwners.clear();
}
