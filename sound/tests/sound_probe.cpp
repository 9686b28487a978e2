// Plays a fixed script through the sound manager on the real OpenAL output,
// in a process of its own so the caller chooses OpenAL's driver (a wave
// file, or none at all). Usage: sound_probe FOLDER
// FOLDER holds data/sound/beep.wav (a short effect) and data/sound/tune.mp3.
// Script: beep at full volume, beep at volume 50, beep 3 units to the
// listener's right, then the tune as music; 400 ms apart.
#include "sound/sound_manager.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {
void Pause(bool initialised, int ms)
{
    if (initialised)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_probe FOLDER\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "sound_probe: cannot enter %s\n", argv[1]);
        return 2;
    }
    SoundManager* sound = SoundManager::Acquire();
    const int status = sound->Init(nullptr);
    const bool on = status == 0;
    const bool loaded = sound->LoadAudioFile("beep.wav");
    const bool plain = sound->PlaySound("beep.wav");
    Pause(on, 400);
    sound->SetSoundVolume(50);
    const bool quieter = sound->PlaySound("beep.wav");
    Pause(on, 400);
    sound->SetSoundVolume(100);
    const bool placed = sound->PlaySoundAt("beep.wav", 3.0f, 0.0f, 0.0f);
    Pause(on, 400);
    const bool music = sound->LoadAudioFile("tune.mp3");
    Pause(on, 1400);
    const bool current = sound->IsCurrentMusic("tune.mp3");
    std::printf("init %d loaded %d plain %d quieter %d placed %d music %d current %d\n", status, loaded, plain,
                quieter, placed, music, current);
    SoundManager::Release();
    return 0;
}
