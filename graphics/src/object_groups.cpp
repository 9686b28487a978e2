/*
 * Keeps owned objects in numbered groups, split into a drawn list and a hidden list that share
 * group numbers. Add puts new objects into the drawn list. Hide and Show move an object between
 * the lists through Remove, keeping its group field, and Destroy deletes it from whichever list
 * holds it. Get, Drawn and DistinctMeshes read only the drawn list, and each checks the group and
 * index ranges first.
 */
#include "object_groups.h"

#include <algorithm>

void ObjectGroups::Reset()
{
    m_Drawn.clear();
    m_Hidden.clear();
    // After Reset there are kStartGroups (10) empty drawn groups, each with room for
    // kGroupCapacity (200) objects before it reallocates.
    m_Drawn.resize(kStartGroups);
    for (Group& group : m_Drawn)
        group.reserve(kGroupCapacity);
}

GrObject* ObjectGroups::Add(std::unique_ptr<GrObject> object, int group)
{
    if (group < 0)
        group = 0;
    if (group >= DrawnGroupCount()) {
        // The group is clamped rather than created: with 10 groups, a request for group 25 lands
        // in a new group 10, and the object records 10.
        group = DrawnGroupCount();
        m_Drawn.emplace_back().reserve(kGroupCapacity);
    }
    object->group = group;
    // The returned pointer outlives vector growth, because growth moves only the unique_ptrs, not
    // the objects they own.
    m_Drawn[group].push_back(std::move(object));
    return m_Drawn[group].back().get();
}

bool ObjectGroups::Remove(std::vector<Group>& list, const GrObject* object, std::unique_ptr<GrObject>* taken)
{
    for (Group& group : list) {
        auto found = std::find_if(group.begin(), group.end(), [&](const auto& o) { return o.get() == object; });
        if (found != group.end()) {
            if (taken)
                *taken = std::move(*found);
            group.erase(found); // later objects shift down, keeping their order
            return true;
        }
    }
    return false;
}

bool ObjectGroups::Destroy(const GrObject* object)
{
    // The hidden list is searched only when the object is not in the drawn list.
    return Remove(m_Drawn, object, nullptr) || Remove(m_Hidden, object, nullptr);
}

bool ObjectGroups::Hide(const GrObject* object)
{
    std::unique_ptr<GrObject> taken;
    if (!Remove(m_Drawn, object, &taken))
        return false;
    const size_t group = static_cast<size_t>(taken->group);
    // The hidden list grows only as far as the highest group hidden so far, so it can hold fewer
    // groups than the drawn list.
    if (m_Hidden.size() <= group)
        m_Hidden.resize(group + 1);
    m_Hidden[group].push_back(std::move(taken));
    return true;
}

bool ObjectGroups::Show(const GrObject* object)
{
    std::unique_ptr<GrObject> taken;
    if (!Remove(m_Hidden, object, &taken))
        return false;
    const size_t group = static_cast<size_t>(taken->group);
    if (m_Drawn.size() <= group)
        m_Drawn.resize(group + 1);
    m_Drawn[group].push_back(std::move(taken));
    return true;
}

GrObject* ObjectGroups::Get(int index, int group) const
{
    if (group < 0 || group >= DrawnGroupCount() || index < 0 || index >= static_cast<int>(m_Drawn[group].size()))
        return nullptr;
    return m_Drawn[group][index].get();
}

const ObjectGroups::Group& ObjectGroups::Drawn(int group) const
{
    // A static empty group lets an out-of-range request still return a reference.
    static const Group kEmpty;
    if (group < 0 || group >= DrawnGroupCount())
        return kEmpty;
    return m_Drawn[group];
}

std::vector<int> ObjectGroups::DistinctMeshes(int group) const
{
    std::vector<int> meshes;
    // Each object does a linear search of the meshes found so far, so the cost is objects times
    // distinct meshes.
    for (const auto& object : Drawn(group))
        if (std::find(meshes.begin(), meshes.end(), object->mesh) == meshes.end())
            meshes.push_back(object->mesh);
    return meshes;
}
