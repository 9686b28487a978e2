#pragma once
// EditHistory: the editor's undo and redo. Each step holds the track as it
// was before one edit (a point added, one whole drag, a new track), so undo
// puts that back and redo puts back what the undo replaced.
#include "core/dyn_array.h"
#include "track/race_track.h"

#include <deque>

// The part of a track the editor's edits change: every spline, the tube
// segments and the sections. Name, header and shapes change only on load.
struct TrackContent {
    DynArray<Spline> splines;
    DynArray<TubeSegment> tubeSegments;
    DynArray<TrackSection> sections;

    // A deep copy of `track`'s content.
    static TrackContent Of(const RaceTrack& track);
    // Puts this content into `track`; references into its splines go stale.
    void RestoreInto(RaceTrack& track) const;
};

class EditHistory {
public:
    // Undo steps kept; the oldest goes when a new one would exceed this.
    // A step of the largest track the file allows is under 200 KB.
    static constexpr int kMaxSteps = 256;

    // An edit is about to be (or was just) made to a track that was
    // `before`: it becomes the newest undo step and the redo steps go.
    void Record(TrackContent before);
    // Puts `track` back as it was before the newest undo step; its present
    // content becomes a redo step. False, with `track` untouched, when
    // there is nothing to undo.
    bool Undo(RaceTrack& track);
    // Puts back what the newest undo replaced. False, with `track`
    // untouched, when there is nothing to redo.
    bool Redo(RaceTrack& track);
    // Forgets every step (a loaded track starts a fresh history).
    void Clear();

    int UndoSteps() const { return static_cast<int>(m_Undo.size()); }
    int RedoSteps() const { return static_cast<int>(m_Redo.size()); }

private:
    // Newest at the back.
    std::deque<TrackContent> m_Undo;
    std::deque<TrackContent> m_Redo;
};
