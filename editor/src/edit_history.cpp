/*
 * Undo and redo are two stacks of whole-content copies. Each move between them first snapshots the
 * present track onto the other stack, then restores the popped step.
 */
#include "editor/edit_history.h"

#include <utility>

TrackContent TrackContent::Of(const RaceTrack& track)
{
    return TrackContent{track.m_Splines, track.m_TubeSegments, track.m_Sections};
}

void TrackContent::RestoreInto(RaceTrack& track) const
{
    track.m_Splines = splines;
    track.m_TubeSegments = tubeSegments;
    track.m_Sections = sections;
}

void EditHistory::Record(TrackContent before)
{
    // Redo steps describe tracks that came after the one now being left, so a new edit drops them.
    m_Redo.clear();
    m_Undo.push_back(std::move(before));
    // Pushing first and then trimming the front keeps at most kMaxSteps, losing the oldest.
    if (static_cast<int>(m_Undo.size()) > kMaxSteps)
        m_Undo.pop_front();
}

bool EditHistory::Undo(RaceTrack& track)
{
    if (m_Undo.empty())
        return false;
    // The snapshot must come before RestoreInto, which overwrites the track.
    m_Redo.push_back(TrackContent::Of(track));
    m_Undo.back().RestoreInto(track);
    m_Undo.pop_back();
    return true;
}

bool EditHistory::Redo(RaceTrack& track)
{
    if (m_Redo.empty())
        return false;
    m_Undo.push_back(TrackContent::Of(track));
    m_Redo.back().RestoreInto(track);
    m_Redo.pop_back();
    return true;
}

void EditHistory::Clear()
{
    m_Undo.clear();
    m_Redo.clear();
}
