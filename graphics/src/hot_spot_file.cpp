/*
 * Scans hot-spot text word by word for "Frame" keywords and reads each frame's name and 16-number
 * matrix into GrHotSpot entries.
 */
#include "hot_spot_file.h"

#include "text_scanner.h"

namespace {
constexpr size_t kWordMaxChars = 255;

bool ReadMatrix(TextScanner& scan, double matrix[16])
{
    for (int i = 0; i < 16; ++i) {
        float value = 0;
        if (!scan.Float(value))
            return false;
        matrix[i] = value;
        // Numbers are comma-separated, and the sixteenth must be followed by ";;".
        if (!scan.Literal(i < 15 ? "," : ";;"))
            return false;
    }
    return true;
}
} // namespace

void ParseHotSpotFile(const std::string& text, std::vector<GrHotSpot>& out)
{
    TextScanner scan(text);
    std::string word;
    while (!scan.AtEnd()) {
        if (!scan.Word(word, kWordMaxChars)) {
            scan.SkipWord(); // an overlong word is no keyword
            continue;
        }
        if (word != "Frame")
            continue;
        GrHotSpot spot;
        if (!scan.Word(spot.name, kWordMaxChars) || !scan.Literal(" {"))
            return;
        // The short-named frame is skipped, but the scan goes on from just after its "{" in search
        // of the next "Frame" word.
        if (spot.name.size() < 2)
            continue;
        if (!scan.Literal(" FrameTransformMatrix {") || !ReadMatrix(scan, spot.matrix))
            return;
        out.push_back(spot);
    }
}
