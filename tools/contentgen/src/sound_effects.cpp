#include "sound_effects.h"

#include "random.h"
#include "synth.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A loop made only of partials with a whole number of cycles per loop, so
// the waveform at the end continues exactly into the start.
// hum: harmonics of `baseHz` with amplitudes 1/k^tilt; rumble: random
// partials between lowHz and highHz; throbHz: amplitude wobble.
AudioBuffer EngineLoop(int baseHz, int harmonics, double tilt, int lowHz, int highHz, float rumble, int throbHz,
                       uint64_t seed)
{
    AudioBuffer buffer(1.0);
    Random random(seed);
    const size_t n = buffer.Frames();
    std::vector<double> mono(n, 0.0);
    for (int k = 1; k <= harmonics; ++k) {
        double amplitude = 1.0 / std::pow(k, tilt);
        double phase = random.Uniform();
        for (size_t i = 0; i < n; ++i)
            mono[i] += amplitude * std::sin(kTwoPi * (baseHz * k * static_cast<double>(i) / kSampleRate + phase));
    }
    for (int p = 0; p < 160; ++p) {
        int hz = lowHz + random.Below(highHz - lowHz);
        double amplitude = rumble / std::sqrt(160.0) * (lowHz / static_cast<double>(hz));
        double phase = random.Uniform();
        for (size_t i = 0; i < n; ++i)
            mono[i] += amplitude * std::sin(kTwoPi * (hz * static_cast<double>(i) / kSampleRate + phase));
    }
    for (size_t i = 0; i < n; ++i) {
        double throb = 0.8 + 0.2 * std::sin(kTwoPi * throbHz * static_cast<double>(i) / kSampleRate);
        buffer.Add(i, static_cast<float>(mono[i] * throb));
    }
    buffer.Finish(0.7f);
    return buffer;
}

} // namespace

AudioBuffer EngineIdleLoop() { return EngineLoop(55, 12, 1.3, 80, 900, 1.2f, 6, 501); }

AudioBuffer EngineSpeedLoop() { return EngineLoop(130, 16, 0.9, 400, 5000, 1.8f, 14, 502); }

// A rising sweep into a bright chord: the menu opening.
AudioBuffer IntroChime()
{
    AudioBuffer buffer(2.6);
    Synth synth(buffer, 503);
    Random random(504);
    size_t sweep = static_cast<size_t>(0.6 * kSampleRate);
    double phase = 0;
    for (size_t i = 0; i < sweep; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        phase += (200 + 1800 * t / 0.6) / kSampleRate;
        double value = (std::sin(kTwoPi * phase) * 0.4 + random.Range(-0.15, 0.15)) * (t / 0.6);
        buffer.Add(i, static_cast<float>(value));
    }
    for (int note : {62, 69, 74, 78, 81})
        synth.Pad(0.55, 1.2, {NoteHz(note)}, 0.9f);
    synth.Pluck(0.55, NoteHz(86), 0.5f);
    buffer.Echo(0.18, 0.4f, 0.4f);
    buffer.Finish(0.85f);
    return buffer;
}

// A heavy thump with a metallic ring: inharmonic partials that die fast.
AudioBuffer CollideSphere()
{
    AudioBuffer buffer(0.8);
    Synth synth(buffer, 505);
    synth.Kick(0, 1.0f);
    synth.Snare(0, 0.5f);
    const double partials[] = {311, 523, 887, 1327, 1913};
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double ring = 0;
        for (size_t k = 0; k < std::size(partials); ++k)
            ring += std::sin(kTwoPi * partials[k] * t) * std::exp(-t * (6 + 3 * k)) / (1 + k);
        buffer.Add(i, static_cast<float>(ring * 0.5));
    }
    buffer.Finish(0.9f);
    return buffer;
}
