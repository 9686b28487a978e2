#pragma once
// The numbered object groups: a drawn list and a hidden list of groups, each
// group an ordered list of the objects it owns. Group numbers are shared by
// both lists, so hiding and showing keeps an object's number.
#include <memory>
#include <vector>

#include "object_record.h"

class ObjectGroups {
public:
    using Group = std::vector<std::unique_ptr<GrObject>>;

    static constexpr int kStartGroups = 10;
    static constexpr int kGroupCapacity = 200;

    ObjectGroups() { Reset(); }

    // Deletes every object; ten empty drawn groups, no hidden ones.
    void Reset();

    int DrawnGroupCount() const { return static_cast<int>(m_Drawn.size()); }

    // Takes the object into the drawn list. A negative group means 0; a group
    // at or past the count appends one new group. Stores and returns the
    // group used; the object stays valid until destroyed.
    GrObject* Add(std::unique_ptr<GrObject> object, int group);

    // Deletes the object from whichever list holds it; false if none does.
    bool Destroy(const GrObject* object);

    // Moves between the lists, same group number (false if not found there).
    bool Hide(const GrObject* object);
    bool Show(const GrObject* object);

    // Object index of drawn group, or null for any index or group out of range.
    GrObject* Get(int index, int group) const;

    // Drawn group contents (empty for a group out of range).
    const Group& Drawn(int group) const;

    // Mesh indices used by the drawn group, first occurrences kept in order.
    std::vector<int> DistinctMeshes(int group) const;

private:
    static bool Remove(std::vector<Group>& list, const GrObject* object, std::unique_ptr<GrObject>* taken);

    std::vector<Group> m_Drawn;
    std::vector<Group> m_Hidden;
};
