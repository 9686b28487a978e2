/*
 * Checks KeyCodeFromScancode against a fixed table of SDL scancodes and the game's key codes. It
 * then sweeps every SDL scancode to show three things: each mapped scancode gets a code from 1 to
 * 255, no other scancode gets that code, and ScancodeFromKeyCode leads the code back to it. Both
 * directions use 0 for no key. Unknown or out-of-range scancodes give code 0, and 0, negative
 * codes or codes no key gives all give scancode 0.
 */
#include "input/key_mapping.h"

#include "input/key_codes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

namespace {

// One row of the parameter table: an SDL scancode and the code KeyCodeFromScancode must return for
// it.
struct Mapping {
    SDL_Scancode scancode;
    int code;
};

// Test names stay plain: key names hold characters such as ";" and "\\".
void PrintTo(const Mapping& m, std::ostream* out) { *out << "scancode" << int(m.scancode) << "_code" << m.code; }

class KeyMappingTest : public ::testing::TestWithParam<Mapping> {};

TEST_P(KeyMappingTest, ScancodeGivesTheGameKeyCode)
{
    // On failure, the message prints SDL's name for the scancode so the row can be found.
    EXPECT_EQ(KeyCodeFromScancode(GetParam().scancode), GetParam().code)
        << SDL_GetScancodeName(GetParam().scancode);
}

// The numbers are the game's own: Escape 1, F1 59, '=' 13 and so on.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMappingTest,
    ::testing::Values(Mapping{SDL_SCANCODE_ESCAPE, 1}, Mapping{SDL_SCANCODE_1, 2}, Mapping{SDL_SCANCODE_0, 11},
                      Mapping{SDL_SCANCODE_MINUS, 12}, Mapping{SDL_SCANCODE_EQUALS, 13},
                      Mapping{SDL_SCANCODE_BACKSPACE, 14}, Mapping{SDL_SCANCODE_Q, 16}, Mapping{SDL_SCANCODE_P, 25},
                      Mapping{SDL_SCANCODE_RETURN, 28}, Mapping{SDL_SCANCODE_LCTRL, 29}, Mapping{SDL_SCANCODE_A, 30},
                      Mapping{SDL_SCANCODE_L, 38}, Mapping{SDL_SCANCODE_SEMICOLON, 39},
                      Mapping{SDL_SCANCODE_APOSTROPHE, 40}, Mapping{SDL_SCANCODE_GRAVE, 41},
                      Mapping{SDL_SCANCODE_LSHIFT, 42}, Mapping{SDL_SCANCODE_BACKSLASH, 43},
                      Mapping{SDL_SCANCODE_Z, 44}, Mapping{SDL_SCANCODE_M, 50}, Mapping{SDL_SCANCODE_COMMA, 51},
                      Mapping{SDL_SCANCODE_PERIOD, 52}, Mapping{SDL_SCANCODE_SLASH, 53},
                      Mapping{SDL_SCANCODE_RSHIFT, 54}, Mapping{SDL_SCANCODE_LALT, 56}, Mapping{SDL_SCANCODE_SPACE, 57},
                      Mapping{SDL_SCANCODE_F1, 59}, Mapping{SDL_SCANCODE_F2, 60}, Mapping{SDL_SCANCODE_F10, 68},
                      Mapping{SDL_SCANCODE_F11, 87}, Mapping{SDL_SCANCODE_F12, 88}, Mapping{SDL_SCANCODE_KP_7, 71},
                      Mapping{SDL_SCANCODE_KP_MINUS, 74}, Mapping{SDL_SCANCODE_KP_PLUS, 78},
                      Mapping{SDL_SCANCODE_KP_0, 82}, Mapping{SDL_SCANCODE_KP_PERIOD, 83},
                      Mapping{SDL_SCANCODE_KP_ENTER, 156}, Mapping{SDL_SCANCODE_RCTRL, 157},
                      Mapping{SDL_SCANCODE_KP_DIVIDE, 181}, Mapping{SDL_SCANCODE_KP_MULTIPLY, 55},
                      Mapping{SDL_SCANCODE_RALT, 184}, Mapping{SDL_SCANCODE_UP, 200}, Mapping{SDL_SCANCODE_LEFT, 203},
                      Mapping{SDL_SCANCODE_RIGHT, 205}, Mapping{SDL_SCANCODE_DOWN, 208},
                      Mapping{SDL_SCANCODE_HOME, 199}, Mapping{SDL_SCANCODE_DELETE, 211}));

TEST(KeyMappingTableTest, EveryMappedKeyHasItsOwnCodeAndTheCodeLeadsBackToIt)
{
    std::map<int, int> scancodeOfCode;
    int mapped = 0;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int code = KeyCodeFromScancode(scancode);
        if (code == 0)
            continue;
        ++mapped;
        EXPECT_TRUE(code > 0 && code < 256);
        // emplace keeps the first scancode for each code and sets fresh to false on a second one,
        // so two scancodes sharing a code fail here, and both are named.
        const auto [it, fresh] = scancodeOfCode.emplace(code, scancode);
        EXPECT_TRUE(fresh) << "code " << code << " from scancodes " << it->second << " and " << scancode;
        // Codes are unique, so the reverse lookup has only one answer and must give exactly this
        // scancode.
        EXPECT_EQ(ScancodeFromKeyCode(code), scancode) << "the way back for code " << code;
    }
    // Letters, digits, F1-F15, the numeric pad, modifiers, editing and arrow keys.
    EXPECT_GE(mapped, 104);
}

TEST(KeyMappingTableTest, ContiguousRangesAreComplete)
{
    // Letters are only required to be mapped, not consecutive: A is 30, Q is 16 and Z is 44.
    for (int i = 0; i < 26; ++i)
        EXPECT_NE(KeyCodeFromScancode(SDL_SCANCODE_A + i), 0) << "letter " << char('A' + i);
    // F1 to F10 give the consecutive codes 59 to 68. F11 is 87, so the run stops at ten keys.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_F1 + i), Key::F1 + i);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_1 + i), Key::Digit1 + i);
}

TEST(KeyMappingTableTest, UnknownAndOutOfRangeScancodesAndCodesGiveZero)
{
    EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_UNKNOWN), 0);
    // Negative, past-the-end and very large scancodes all give 0.
    EXPECT_EQ(KeyCodeFromScancode(-1), 0);
    EXPECT_EQ(KeyCodeFromScancode(SDL_NUM_SCANCODES), 0);
    EXPECT_EQ(KeyCodeFromScancode(1 << 20), 0);
    EXPECT_EQ(ScancodeFromKeyCode(0), 0);
    EXPECT_EQ(ScancodeFromKeyCode(0x54), 0) << "a code no key gives";
    EXPECT_EQ(ScancodeFromKeyCode(-1), 0);
}

} // namespace
