/*
 * Maps 0-100 volumes onto a logarithmic attenuation curve and attenuations onto linear gain:
 * volume 10 gives -2302, a gain of about 0.07.
 */
#include "sound/volume_curve.h"

#include <cmath>

int VolumeToAttenuation(int volume, int silentAttenuation)
{
    if (volume <= 0)
        return silentAttenuation;
    if (volume > 100)
        return 0;
    return static_cast<int>((std::log(static_cast<double>(volume)) + 2.0) * 1000.0 - 6605.0);
}

float AttenuationToGain(int attenuation)
{
    return static_cast<float>(std::pow(10.0, attenuation / 2000.0));
}
