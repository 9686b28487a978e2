#pragma once
// Synth: the instruments the music and sound effects are played on. Each
// call mixes one note into an AudioBuffer at a time in seconds. Noise comes
// from a seeded Random, so every render is the same.
#include "audio_buffer.h"
#include "random.h"

#include <vector>

// Frequency in Hz of a MIDI note number (69 = A 440).
double NoteHz(int midiNote);

class Synth {
public:
    Synth(AudioBuffer& buffer, uint64_t seed) : m_Buffer(buffer), m_Random(seed) {}

    void Kick(double time, float gain);
    void Snare(double time, float gain);
    void Hat(double time, float gain, bool open, float pan = 0.2f);
    // Saw bass with a filter that closes over the note, and a sine an octave down.
    void Bass(double time, double duration, double hz, float gain);
    // Slow-attack chord of detuned saws spread across the stereo field.
    void Pad(double time, double duration, const std::vector<double>& hz, float gain);
    // Bright saw-square lead with vibrato.
    void Lead(double time, double duration, double hz, float gain, float pan = 0);
    // Short plucked note for arpeggios.
    void Pluck(double time, double hz, float gain, float pan = 0);

private:
    AudioBuffer& m_Buffer;
    Random m_Random;
};
