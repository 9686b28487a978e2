#pragma once
// The frame's side of the line and point queue.

// Creates and releases the GL program and buffers (device must exist).
bool LineQueueCreateRenderer();
void LineQueueReleaseRenderer();

// Frame step 6: draws every queued batch in order, then empties the queue.
// Without a renderer the queue is only emptied.
void LineQueueDrawAndClear();

// Batches waiting for the next frame, and how many segments or points the
// last drawing step drew in total (for tests).
int LineQueueCount();
int LineQueueLastDrawnPrimitives();
