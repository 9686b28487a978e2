#pragma once
// The four sound effects: the intro chime, the two engine loops (their last
// sample runs on into their first, so they loop without a click) and the
// thud of hitting a pickup sphere.
#include "audio_buffer.h"

AudioBuffer IntroChime();
// One second; every partial is a whole number of hertz, so the loop is seamless.
AudioBuffer EngineIdleLoop();
AudioBuffer EngineSpeedLoop();
AudioBuffer CollideSphere();
