#pragma once
// The game's volume settings (0-100) become attenuations in hundredths of a
// decibel, the unit the configuration file and the mixer settings are
// reasoned in; the audio device wants a linear gain.

// Floors used for volume 0 and below: effects fall silent at -96 dB and
// music at -100 dB; both are below hearing, and the tests pin each one.
constexpr int kSilentEffectAttenuation = -9600;
constexpr int kSilentMusicAttenuation = -10000;

// Attenuation in hundredths of a dB for a volume: silentAttenuation at or
// below 0, 0 above 100, otherwise (ln v + 2) * 1000 - 6605 truncated toward
// zero (1 -> -4605, 50 -> -692, 100 -> 0).
int VolumeToAttenuation(int volume, int silentAttenuation);

// Linear amplitude gain for an attenuation in hundredths of a dB:
// 10^(attenuation / 2000), so -600 gives 0.501 and 0 gives 1.
float AttenuationToGain(int attenuation);
