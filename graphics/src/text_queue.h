#pragma once
// The frame's side of the text queue.

// Creates and releases the GL program and buffers (device must exist).
bool TextQueueCreateRenderer();
void TextQueueReleaseRenderer();

// Frame step 4: draws every queued text in order, then empties the queue.
// Without a renderer the queue is only emptied.
void TextQueueDrawAndClear();

// After font `removed` left the table: drops its queued texts and moves the
// texts of later fonts down one index with them.
void TextQueueForgetFont(int removed);

// Texts waiting for the next frame (for tests).
int TextQueueCount();
