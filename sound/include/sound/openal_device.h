#pragma once
// AudioDevice on OpenAL Soft. Only one may be open at a time: it makes its
// context the process's current one.
#include "sound/audio_device.h"

#include <memory>

// Opens deviceName (null: the system's default output). Returns null, with a
// stderr line saying why, when there is no sound device; the game then runs
// silently.
std::unique_ptr<AudioDevice> OpenOpenALDevice(const char* deviceName = nullptr);
