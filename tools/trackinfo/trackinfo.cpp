// trackinfo FILE: checks a track file and prints what it holds. Exit 0 for a
// good file; for a bad one a single line on stderr naming the file and the
// problem, exit 1.
#include "track/spline.h"
#include "track/track_file.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

void PrintRange(const char* label, const std::vector<TrackSection>& sections, double TrackSection::*field)
{
    if (sections.empty()) {
        std::printf("%s: none\n", label);
        return;
    }
    const auto [low, high] = std::minmax_element(sections.begin(), sections.end(),
        [field](const TrackSection& a, const TrackSection& b) { return a.*field < b.*field; });
    std::printf("%s: %g to %g\n", label, (*low).*field, (*high).*field);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: trackinfo FILE\n");
        return 2;
    }
    const std::string path = argv[1];
    TrackFile file;
    std::string whyNot;
    if (!ReadTrackFile(path, file, &whyNot)) {
        std::fprintf(stderr, "trackinfo: %s: %s\n", path.c_str(), whyNot.c_str());
        return 1;
    }

    Spline centreLine;
    if (!file.splines.empty())
        centreLine.AddPoints(file.splines[0].data(), static_cast<int>(file.splines[0].size()));

    std::printf("file: %s\n", path.c_str());
    std::printf("name: %s\n", file.name);
    std::printf("music: %s\n", file.music);
    std::printf("splines: %zu\n", file.splines.size());
    std::printf("centre line control points: %d\n", centreLine.PointCount());
    std::printf("sections: %zu\n", file.sections.size());
    std::printf("centre line length: %g\n", centreLine.GetLength());
    PrintRange("section u", file.sections, &TrackSection::u);
    PrintRange("section width", file.sections, &TrackSection::width);
    return 0;
}
