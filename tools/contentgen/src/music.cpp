#include "music.h"

#include "synth.h"

#include <functional>
#include <vector>

namespace {

struct Chord {
    int root;   // MIDI note of the root in the bass octave
    bool minor;
    std::vector<int> Tones(int octaveUp) const
    {
        int base = root + 12 * octaveUp;
        return {base, base + (minor ? 3 : 4), base + 7};
    }
};

// Which instruments play in a bar; the songs switch them on and off to
// make intros, builds, breaks and endings.
struct Parts {
    bool pad = false, bass = false, kick = false, snare = false, hats = false, arp = false, lead = false;
};

struct Song {
    double bpm;
    int bars;
    std::vector<Chord> progression; // one chord per bar, repeating
    // Lead line over two bars in eighth notes: index into the chord's tones
    // an octave or two up (0..2, 3 = root an octave higher), -1 rests.
    std::vector<int> motif;
    bool fourOnTheFloor;
    bool eighthBass;
    std::function<Parts(int bar)> arrangement;
    uint64_t seed;
};

AudioBuffer Render(const Song& song)
{
    double beat = 60.0 / song.bpm, bar = beat * 4;
    AudioBuffer buffer(song.bars * bar + 2.0); // two seconds for the last notes to ring out
    Synth synth(buffer, song.seed);
    for (int b = 0; b < song.bars; ++b) {
        const Chord& chord = song.progression[b % song.progression.size()];
        Parts parts = song.arrangement(b);
        double t0 = b * bar;
        if (parts.pad) {
            std::vector<double> hz;
            for (int note : chord.Tones(2))
                hz.push_back(NoteHz(note));
            synth.Pad(t0, bar, hz, 0.5f);
        }
        if (parts.bass) {
            int steps = song.eighthBass ? 8 : 4;
            for (int s = 0; s < steps; ++s) {
                int note = chord.root + (s % 4 == 3 ? 7 : 0) + (song.eighthBass && s % 2 == 1 ? 12 : 0);
                synth.Bass(t0 + s * bar / steps, bar / steps * 0.9, NoteHz(note), 0.55f);
            }
        }
        for (int q = 0; q < 16; ++q) { // sixteenth-note grid for the drums and arpeggio
            double t = t0 + q * beat / 4;
            if (parts.kick && (song.fourOnTheFloor ? q % 4 == 0 : (q == 0 || q == 8 || q == 10)))
                synth.Kick(t, 0.9f);
            if (parts.snare && (q == 4 || q == 12))
                synth.Snare(t, 0.6f);
            if (parts.hats && q % 2 == 0)
                synth.Hat(t, q % 4 == 2 ? 0.6f : 0.35f, song.fourOnTheFloor && q % 4 == 2);
            if (parts.arp) {
                std::vector<int> tones = chord.Tones(3);
                int note = tones[q % 3] + (q / 8) * 12;
                synth.Pluck(t, NoteHz(note), 0.22f, q % 2 == 0 ? -0.4f : 0.4f);
            }
        }
        if (parts.lead) {
            std::vector<int> tones = chord.Tones(3);
            for (int e = 0; e < 8; ++e) {
                int step = song.motif[(b % 2) * 8 + e];
                if (step < 0)
                    continue;
                int length = 1; // hold the note through the rests after it
                while (e + length < 8 && song.motif[(b % 2) * 8 + e + length] < 0)
                    ++length;
                int note = step == 3 ? tones[0] + 12 : tones[step];
                synth.Lead(t0 + e * beat / 2, length * beat / 2 * 0.95, NoteHz(note), 0.28f, 0.1f);
            }
        }
    }
    buffer.Echo(beat * 0.75, 0.35f, 0.35f);
    buffer.Finish(0.89f);
    return buffer;
}

// D minor, brooding: i - VI - iv - V at 96 beats a minute.
Song DarkFire()
{
    return {96, 26,
            {{50, true}, {46, false}, {43, true}, {45, false}},
            {0, -1, 1, 2, -1, 1, 0, -1, 3, -1, 2, -1, 1, -1, 0, -1},
            false, false,
            [](int bar) {
                Parts p;
                p.pad = true;
                p.bass = bar >= 2 && bar < 24;
                p.kick = bar >= 4 && bar < 20;
                p.hats = bar >= 6 && bar < 22;
                p.snare = bar >= 8 && bar < 20;
                p.lead = bar >= 12 && bar < 20;
                p.arp = bar >= 16 && bar < 24;
                return p;
            },
            1001};
}

// A minor, driving: i - VI - III - VII at 140 beats a minute.
Song Constellations()
{
    return {140, 40,
            {{45, true}, {41, false}, {48, false}, {43, false}},
            {0, 1, 2, 3, -1, 2, 1, -1, 2, -1, 1, 0, 1, -1, 2, -1},
            true, true,
            [](int bar) {
                Parts p;
                p.kick = bar >= 2 && bar < 38 && !(bar >= 22 && bar < 24);
                p.hats = bar >= 4 && bar < 38;
                p.bass = bar >= 4 && bar < 38;
                p.arp = bar >= 0 && bar < 39;
                p.snare = bar >= 8 && bar < 38;
                p.pad = bar >= 12 || bar < 4;
                p.lead = (bar >= 12 && bar < 22) || (bar >= 26 && bar < 36);
                return p;
            },
            2002};
}

// C major, bright: I - vi - IV - V at 118 beats a minute.
Song HighScore()
{
    return {118, 32,
            {{48, false}, {45, true}, {41, false}, {43, false}},
            {3, -1, 2, 1, 0, -1, 1, 2, 3, 2, 3, -1, 2, -1, -1, -1},
            false, true,
            [](int bar) {
                Parts p;
                p.pad = true;
                p.arp = bar >= 2;
                p.bass = bar >= 4 && bar < 31;
                p.kick = bar >= 4 && bar < 30;
                p.snare = bar >= 8 && bar < 30;
                p.hats = bar >= 8 && bar < 30;
                p.lead = bar >= 8 && bar < 28;
                return p;
            },
            3003};
}

} // namespace

const std::array<MusicPiece, 3>& MusicPieces()
{
    static const std::array<MusicPiece, 3> pieces = {{
        {"Intro - Dark Fire.mp3", "Vellomar - Dark Fire"},
        {"Race - Constellations.mp3", "Vellomar - Constellations"},
        {"HighScore.mp3", "Vellomar - High Score"},
    }};
    return pieces;
}

AudioBuffer RenderMusic(int index)
{
    switch (index) {
    case 0:
        return Render(DarkFire());
    case 1:
        return Render(Constellations());
    default:
        return Render(HighScore());
    }
}
