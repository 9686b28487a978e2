/*
 * Checks both volume_curve conversions against fixed tables. One table maps volumes to attenuation
 * in hundredths of a decibel, the other maps attenuation to linear gain.
 */
#include "sound/volume_curve.h"

#include <gtest/gtest.h>

TEST(VolumeCurve, MapsVolumesToHundredthsOfADecibel)
{
    struct Case {
        int volume;
        int effect;
        int music;
    } cases[] = {
        {-5, -9600, -10000}, {0, -9600, -10000}, {1, -4605, -4605}, {10, -2302, -2302},
        {50, -692, -692},    {99, -9, -9},       {100, 0, 0},       {150, 0, 0},
    };
    // A volume of 0 or below yields the silent value that is passed in, and that value differs for
    // effects and for music. From 1 upwards the two curves agree, and 150 gives 0, the same as
    // 100.
    for (const Case& c : cases) {
        EXPECT_EQ(VolumeToAttenuation(c.volume, kSilentEffectAttenuation), c.effect) << "volume " << c.volume;
        EXPECT_EQ(VolumeToAttenuation(c.volume, kSilentMusicAttenuation), c.music) << "volume " << c.volume;
    }
}

TEST(VolumeCurve, AttenuationBecomesLinearGain)
{
    struct Case {
        int attenuation;
        float gain;
    } cases[] = {{0, 1.0f}, {-600, 0.501187f}, {-2000, 0.1f}, {-4000, 0.01f}, {-10000, 1e-5f}};
    // The tolerance is 1e-5 of the expected gain, so the tiny gain at -10000 is held to the same
    // relative precision as 1.0.
    for (const Case& c : cases)
        EXPECT_NEAR(AttenuationToGain(c.attenuation), c.gain, c.gain * 1e-5f) << c.attenuation;
}
