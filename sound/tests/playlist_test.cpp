/*
 * Tests the extended M3U reader, which appends one entry to a list for each information line
 * followed by a file line. Read feeds text through an input stream into a copy of the list it is
 * given. The cases pin how line ends, commas, missing lengths, blank lines, entries without a file
 * and overlong lines are handled.
 */
#include "sound/playlist.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The list is taken by value, so the caller's list is never changed and the result holds its old
// entries followed by the new ones.
std::vector<PlaylistEntry> Read(const std::string& text, std::vector<PlaylistEntry> list = {})
{
    std::istringstream in(text);
    AppendPlaylist(in, list);
    return list;
}

} // namespace

TEST(Playlist, ReadsEntriesWhateverTheLineEnds)
{
    struct Case {
        const char* what;
        std::string text;
        int length;
        const char* title;
        const char* file;
    } cases[] = {
        {"unix line ends", "#EXTM3U\n#EXTINF:213,Constellations\nRace - Constellations.mp3\n", 213, "Constellations",
         "Race - Constellations.mp3"},
        {"CR LF line ends", "#EXTM3U\r\n#EXTINF:213,Constellations\r\nRace - Constellations.mp3\r\n", 213,
         "Constellations", "Race - Constellations.mp3"},
        // The last line keeps its last character when no line end follows it.
        {"no line end after the last line", "#EXTM3U\n#EXTINF:60,Dark Fire\nIntro - Dark Fire.mp3", 60, "Dark Fire",
         "Intro - Dark Fire.mp3"},
        {"a lone carriage return is part of the name", "#EXTM3U\n#EXTINF:1,T\nodd.mp3\r", 1, "T", "odd.mp3\r"},
        {"the length runs up to the last comma", "#EXTM3U\n#EXTINF:7,Hello, World\nh.mp3\n", 7, " World", "h.mp3"},
        {"unknown length", "#EXTM3U\n#EXTINF:-1,Stream\ns.mp3\n", -1, "Stream", "s.mp3"},
        {"blank before the length", "#EXTM3U\n#EXTINF: 42,Spaced\ns.mp3\n", 42, "Spaced", "s.mp3"},
        {"no comma: length only, empty title", "#EXTM3U\n#EXTINF:95\nnocomma.mp3\n", 95, "", "nocomma.mp3"},
        {"empty file line", "#EXTM3U\n#EXTINF:5,Empty\n\n", 5, "Empty", ""},
    };
    // Each text must give exactly one entry, and the failing case is named in the message.
    for (const Case& c : cases) {
        const std::vector<PlaylistEntry> list = Read(c.text);
        ASSERT_EQ(list.size(), 1u) << c.what;
        EXPECT_EQ(list[0].lengthSeconds, c.length) << c.what;
        EXPECT_EQ(list[0].title, c.title) << c.what;
        EXPECT_EQ(list[0].file, c.file) << c.what;
    }
}

// The blank line after two.mp3 ends reading, so the third entry is never added even though it is
// well formed.
TEST(Playlist, StopsAtTheFirstLineThatIsNoInformationLine)
{
    const std::string text =
        "#EXTM3U\n#EXTINF:1,One\none.mp3\n#EXTINF:2,Two\ntwo.mp3\n\n#EXTINF:3,Three\nthree.mp3\n";
    const std::vector<PlaylistEntry> list = Read(text);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].file, "one.mp3");
    EXPECT_EQ(list[1].file, "two.mp3");
    EXPECT_EQ(list[1].lengthSeconds, 2);
}

TEST(Playlist, YieldsNothingFromTextWithoutEntries)
{
    // Empty text, a header only, a file line without information, information without a file line,
    // and bytes that are not text.
    const char* texts[] = {
        "",
        "#EXTM3U\n",
        "#EXTM3U\nplain.mp3\n",
        "#EXTM3U\n#EXTINF:3,No file after me\n",
        "\x01\x02\x03\n\xff\xfe\n",
    };
    for (const char* text : texts)
        EXPECT_TRUE(Read(text).empty()) << text;
}

// The held entry is kept in front of the new one.
TEST(Playlist, AppendsToTheListAlreadyHeld)
{
    std::vector<PlaylistEntry> held = {{"held.mp3", "Held", 10}};
    const std::vector<PlaylistEntry> list = Read("#EXTM3U\n#EXTINF:20,New\nnew.mp3\n", held);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].file, "held.mp3");
    EXPECT_EQ(list[1].file, "new.mp3");
}

TEST(Playlist, CutsOverlongLinesWithoutLosingTheNextOne)
{
    const std::string longName(300, 'x');
    const std::vector<PlaylistEntry> list =
        Read("#EXTM3U\n#EXTINF:1," + std::string(200, 't') + "\n" + longName + ".mp3\n#EXTINF:2,B\nb.mp3\n");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].file, std::string(kMaxPlaylistLine, 'x'));
    EXPECT_EQ(list[0].title.size(), static_cast<size_t>(kMaxPlaylistLine - 10));
    EXPECT_EQ(list[1].file, "b.mp3");
}
