/*
 * Instrument voices for Synth. Each method renders one note sample by sample, using a time t
 * counted from the note's own start, and adds it into the shared AudioBuffer from the frame for
 * `time`, so overlapping notes mix. Snare and hat noise and pad phase offsets all draw from the
 * one m_Random, so the order of calls changes what later notes sound like. Small helpers turn
 * seconds into frames, shape amplitude, make a sawtooth and run a one-pole low-pass whose state is
 * kept per note.
 */
#include "synth.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Truncates toward zero, so a length in frames rounds down.
size_t FrameAt(double time) { return static_cast<size_t>(time * kSampleRate); }

// Linear attack, then hold until `release` before the end, then fade.
float Envelope(double t, double duration, double attack, double release)
{
    // With attack 0.5 at t 0.25 the gain is 0.5. The attack is tested first, so a note shorter
    // than attack plus release never reaches 1. Past the end, fmax holds the gain at 0.
    if (t < attack)
        return static_cast<float>(t / attack);
    if (t > duration - release)
        return static_cast<float>(std::fmax(0.0, (duration - t) / release));
    return 1.0f;
}

// A ramp from -1 to just under 1 that repeats every whole cycle; phase 2.25 gives 2 * 0.25 - 1 =
// -0.5.
double Saw(double phase) { return 2.0 * (phase - std::floor(phase)) - 1.0; }

// One-pole low-pass with the cut-off given as a coefficient per sample.
struct LowPass {
    double state = 0;
    double Run(double in, double hz)
    {
        // At hz 0 the value of k is 0 and the output holds still; as hz grows, k approaches 1 and
        // the output follows the input. It is recomputed on every call because callers sweep the
        // cut-off during a note.
        double k = 1.0 - std::exp(-kTwoPi * hz / kSampleRate);
        state += (in - state) * k;
        return state;
    }
};

} // namespace

// Each semitone multiplies by 2^(1/12), so note 81, twelve above 69, gives 880 Hz.
double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void Synth::Kick(double time, float gain)
{
    size_t start = FrameAt(time), length = FrameAt(0.4);
    double phase = 0;
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Pitch starts at 140 Hz and falls towards 45 Hz. Phase is accumulated rather than taken
        // as hz * t, so the glide stays continuous.
        double hz = 45 + 95 * std::exp(-t * 28);
        phase += hz / kSampleRate;
        double body = std::sin(kTwoPi * phase) * std::exp(-t * 7);
        double click = std::exp(-t * 400) * 0.5;
        m_Buffer.Add(start + i, static_cast<float>((body + click) * gain));
    }
}

void Synth::Snare(double time, float gain)
{
    size_t start = FrameAt(time), length = FrameAt(0.25);
    double previous = 0;
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double noise = m_Random.Range(-1, 1);
        // The -0.1 passed to Add below is the pan, the same argument Hat passes its `pan` in.
        double bright = noise - previous * 0.6; // tilt the noise upwards
        previous = noise;
        double tone = std::sin(kTwoPi * 185 * t) * std::exp(-t * 30);
        double value = (bright * std::exp(-t * 18) * 0.7 + tone * 0.6) * gain;
        m_Buffer.Add(start + i, static_cast<float>(value), -0.1f);
    }
}

void Synth::Hat(double time, float gain, bool open, float pan)
{
    // Open hats last 0.3 s and decay at 11 per second; closed ones last 0.06 s and decay at 70,
    // ending at exp(-4.2), about 0.015.
    size_t start = FrameAt(time), length = FrameAt(open ? 0.3 : 0.06);
    double decay = open ? 11 : 70, previous = 0;
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double noise = m_Random.Range(-1, 1);
        double high = noise - previous; // first difference keeps only the hiss
        previous = noise;
        m_Buffer.Add(start + i, static_cast<float>(high * 0.35 * std::exp(-t * decay) * gain), pan);
    }
}

void Synth::Bass(double time, double duration, double hz, float gain)
{
    size_t start = FrameAt(time), length = FrameAt(duration);
    LowPass filter;
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The second saw is 0.5% sharp, so it beats slowly against the first.
        double saw = Saw(hz * t) + 0.5 * Saw(hz * 1.005 * t);
        // The cut-off starts at 1080 Hz and settles towards 180 Hz.
        double cutoff = 180 + 900 * std::exp(-t * 9);
        double value = filter.Run(saw, cutoff) * 0.8 + std::sin(kTwoPi * hz * 0.5 * t) * 0.5;
        m_Buffer.Add(start + i, static_cast<float>(value * Envelope(t, duration, 0.005, 0.04) * gain));
    }
}

void Synth::Pad(double time, double duration, const std::vector<double>& hz, float gain)
{
    // Each voice runs 0.6 s past `duration`, and the envelope uses that same total, so the 0.8 s
    // release begins before the nominal end.
    size_t start = FrameAt(time), length = FrameAt(duration + 0.6);
    for (size_t n = 0; n < hz.size(); ++n) {
        // Voices are spread evenly from -0.7 to 0.7; three notes get -0.7, 0 and 0.7. A single
        // note stays centred, which also avoids dividing by zero.
        float pan = hz.size() > 1 ? -0.7f + 1.4f * static_cast<float>(n) / static_cast<float>(hz.size() - 1) : 0;
        LowPass filter;
        // Each voice starts at a random phase, so stacked notes do not start together.
        double offset = m_Random.Uniform();
        for (size_t i = 0; i < length; ++i) {
            double t = static_cast<double>(i) / kSampleRate;
            double voice = Saw(hz[n] * 0.997 * t + offset) + Saw(hz[n] * 1.003 * t + offset * 0.5);
            // The sweep follows absolute time (time + t), so pads played one after another
            // continue the same slow sweep.
            double cutoff = 700 + 400 * std::sin(kTwoPi * 0.15 * (time + t));
            double value = filter.Run(voice, cutoff) * Envelope(t, duration + 0.6, 0.5, 0.8);
            m_Buffer.Add(start + i, static_cast<float>(value * gain * 0.3), pan);
        }
    }
}

void Synth::Lead(double time, double duration, double hz, float gain, float pan)
{
    size_t start = FrameAt(time), length = FrameAt(duration);
    LowPass filter;
    double phase = 0;
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The vibrato depth fades in over the first third of a second.
        double vibrato = 1 + 0.006 * std::sin(kTwoPi * 5.5 * t) * std::fmin(1.0, t * 3);
        phase += hz * vibrato / kSampleRate;
        // The square wave takes its sign from the same saw, so both parts share one phase.
        double square = Saw(phase) > 0 ? 0.6 : -0.6;
        double value = filter.Run(0.6 * Saw(phase) + square, 2600) * Envelope(t, duration, 0.02, 0.12);
        m_Buffer.Add(start + i, static_cast<float>(value * gain), pan);
    }
}

void Synth::Pluck(double time, double hz, float gain, float pan)
{
    size_t start = FrameAt(time), length = FrameAt(0.35);
    LowPass filter;
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The cut-off falls from 5400 Hz towards 400 Hz as the note dies.
        double cutoff = 400 + 5000 * std::exp(-t * 20);
        double value = filter.Run(Saw(hz * t) + 0.4 * Saw(hz * 2.01 * t), cutoff) * std::exp(-t * 9);
        m_Buffer.Add(start + i, static_cast<float>(value * gain), pan);
    }
}
