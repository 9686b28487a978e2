/*
 * Renders each sound effect and music piece and saves it under data\sound through the OutputTree.
 * A failed path or write is reported through Fail, and the remaining files are still attempted.
 * While saving the music it builds an extended M3U play list with one entry per piece, in
 * MusicPieces order, and writes that play list last.
 */
#include "sound_files.h"

#include "music.h"
#include "sound_effects.h"
#include "text_format.h"

#include <cmath>

namespace {

const char* const kPlaylist = "vellomar.m3u";

void SaveEffect(OutputTree& out, const AudioBuffer& buffer, const std::string& name)
{
    // An empty path counts as a failure, as a failed save does; the || short-circuits, so nothing
    // is saved then.
    std::string path = out.Path("data\\sound\\" + name);
    if (path.empty() || !buffer.SaveWavMono(path))
        out.Fail("cannot write sound " + name);
}

} // namespace

void WriteSoundFiles(OutputTree& out)
{
    SaveEffect(out, IntroChime(), "intro.wav");
    SaveEffect(out, EngineSpeedLoop(), "engine_speed_loop.wav");
    SaveEffect(out, EngineIdleLoop(), "engine_idle_loop.wav");
    SaveEffect(out, CollideSphere(), "collide_sphere.wav");

    // Extended M3U: a header line, then per piece its length and title, and its file.
    std::string playlist = "#EXTM3U\n";
    for (size_t i = 0; i < MusicPieces().size(); ++i) {
        const MusicPiece& piece = MusicPieces()[i];
        AudioBuffer music = RenderMusic(static_cast<int>(i));
        std::string path = out.Path("data\\sound\\" + piece.file);
        if (path.empty() || !music.SaveMp3(path))
            out.Fail("cannot write music " + piece.file);
        // The length is rounded to whole seconds, so 74.6 s is listed as 75.
        playlist += Format("#EXTINF:%d,%s\n%s\n", static_cast<int>(std::lround(music.Seconds())), piece.title.c_str(),
                           piece.file.c_str());
    }
    out.WriteText(std::string("data\\sound\\") + kPlaylist, playlist);
}
