// The key map: what terminals send, decoded into the bytes the program reads (an extended key
// as 0 and then its scan code, left pending between the two reads). Unknown keys vanish whole.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "window/console.h"
#include "window/keymap.h"
#include "window/keys.h"

namespace {

// Decodes bytes that arrived together and were followed by silence, as the console reads them.
std::vector<int> events_of(const std::string& bytes) {
    // Each decode is first tried as if more bytes might follow; length 0 means it is waiting for
    // more, so it is retried as final, since nothing else arrives.
    std::vector<int> events;
    auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    int left = static_cast<int>(bytes.size());
    while (left > 0) {
        KeyDecode d = key_decode(b, left, false);
        if (d.length == 0)
            d = key_decode(b, left, true);
        // A decode must consume at least one byte, otherwise the loop would never end; the break
        // stops it after the failure is reported.
        EXPECT_GT(d.length, 0);
        if (d.length <= 0)
            break;
        // A negative event means the bytes were consumed but give no key, as for the dropped
        // sequences below.
        if (d.event >= 0)
            events.push_back(d.event);
        b += d.length;
        left -= d.length;
    }
    return events;
}

// A console backend that hands out the events of a terminal byte string.
std::deque<int> scripted_events;
void no_present() {}
// Called only while scripted_events is non-empty; program_bytes and the pending-code test keep to
// that.
int scripted_read() {
    int e = scripted_events.front();
    scripted_events.pop_front();
    return e;
}
// Never reports a ready key, so reads go through scripted_read.
int no_poll(pollfd*, int, int) {
    return -1;
}
void no_bell() {}
bool colour() {
    return true;
}
void no_leave(int, const char*) {}
const ConsoleBackend scripted = {no_present, scripted_read, no_poll, no_bell, colour, no_leave};

// The bytes the program reads for a terminal byte string.
std::string program_bytes(const std::string& terminal_bytes) {
    std::vector<int> events = events_of(terminal_bytes);
    scripted_events.assign(events.begin(), events.end());
    console_use(&scripted);
    std::string out;
    while (!scripted_events.empty()) {
        out += static_cast<char>(console_getch());
        // A zero is the first byte of an extended key; the second read takes the pending scan code
        // rather than a new event.
        if (out.back() == '\0')
            out += static_cast<char>(console_getch());
    }
    return out;
}

// Two bytes for an extended key: 0 and then the code, as the program reads them.
std::string ext(int code) {
    return std::string(1, '\0') + static_cast<char>(code);
}

// sent is what the terminal writes, read is what the program must get from console_getch.
struct KeyCase {
    const char* name;
    std::string sent;
    std::string read;
};

class KeyMap : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, TerminalBytesBecomeTheProgramsBytes) {
    EXPECT_EQ(program_bytes(GetParam().sent), GetParam().read);
}

// Enter arrives as CR, LF or the keypad's sequence and is always read as CR; both backspace bytes
// are read as 0x08.
INSTANTIATE_TEST_SUITE_P(
    Xterm, KeyMap,
    testing::Values(KeyCase{"Letters", "aZ9", "aZ9"},
                    KeyCase{"F1toF4", "\x1bOP\x1bOQ\x1bOR\x1bOS",
                            ext(59) + ext(60) + ext(61) + ext(62)},
                    KeyCase{"F5toF10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
                            ext(63) + ext(64) + ext(65) + ext(66) + ext(67) + ext(68)},
                    KeyCase{"ArrowsNormalMode", "\x1b[A\x1b[B\x1b[C\x1b[D",
                            ext(PCKEY_UP) + ext(PCKEY_DOWN) + ext(PCKEY_RIGHT) + ext(PCKEY_LEFT)},
                    KeyCase{"ArrowsApplicationMode", "\x1bOA\x1bOB\x1bOC\x1bOD",
                            ext(PCKEY_UP) + ext(PCKEY_DOWN) + ext(PCKEY_RIGHT) + ext(PCKEY_LEFT)},
                    KeyCase{"HomeEnd", "\x1b[H\x1b[F\x1bOH\x1bOF",
                            ext(PCKEY_HOME) + ext(PCKEY_END) + ext(PCKEY_HOME) + ext(PCKEY_END)},
                    KeyCase{"EditingKeys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
                            ext(PCKEY_INS) + ext(PCKEY_DEL) + ext(PCKEY_PGUP) + ext(PCKEY_PGDN)},
                    KeyCase{"Enter", "\r\n\x1bOM", "\r\r\r"},
                    KeyCase{"BackspaceEitherByte", std::string("\x7f\x08"), "\x08\x08"},
                    KeyCase{"Tab", "\t", "\t"},
                    KeyCase{"CtrlSpaceIsExtendedThree", std::string(1, '\0'), ext(3)},
                    KeyCase{"KeypadInApplicationMode", "\x1bOq\x1bOk\x1bOn", "1+."},
                    KeyCase{"Utf8ToCodePage437", "\xc3\xa9\xc3\x87\xc2\xbd", "\x82\x80\xab"}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    OtherTerminals, KeyMap,
    testing::Values(KeyCase{"Vt220HomeEnd", "\x1b[1~\x1b[4~", ext(PCKEY_HOME) + ext(PCKEY_END)},
                    KeyCase{"RxvtHomeEnd", "\x1b[7~\x1b[8~", ext(PCKEY_HOME) + ext(PCKEY_END)},
                    KeyCase{"Vt220F1", "\x1b[11~\x1b[12~", ext(59) + ext(60)},
                    KeyCase{"LinuxConsoleF1toF5", "\x1b[[A\x1b[[E", ext(59) + ext(63)},
                    KeyCase{"ExplicitPlainModifier", "\x1b[1A", ext(PCKEY_UP)}),
    CaseName());

// Each unknown sequence is followed by a known key that must still come through, showing the whole
// sequence is swallowed and not only its ESC; an unfinished one at the end gives nothing.
INSTANTIATE_TEST_SUITE_P(
    DroppedWhole, KeyMap,
    testing::Values(KeyCase{"AltLetter", "\x1bxa", "a"}, KeyCase{"CtrlArrow", "\x1b[1;5Aa", "a"},
                    KeyCase{"ShiftF1", "\x1b[1;2Pa", "a"}, KeyCase{"ShiftTab", "\x1b[Za", "a"},
                    KeyCase{"F12", "\x1b[24~a", "a"}, KeyCase{"SgrMouse", "\x1b[<0;12;5Ma", "a"},
                    KeyCase{"X10Mouse", "\x1b[M !!a", "a"},
                    KeyCase{"AltArrowAsEscEsc", "\x1b\x1b[Aa", "a"},
                    KeyCase{"BracketedPasteMarks", "\x1b[200~x\x1b[201~", "x"},
                    KeyCase{"UnfinishedSequence", "\x1b[12", ""},
                    KeyCase{"Utf8WithoutCodePage437Glyph",
                            "\xe2\x82\xac"
                            "a",
                            "a"},
                    KeyCase{"Utf8GlyphOfAControlByte",
                            "\xe2\x99\xa5"
                            "a",
                            "a"},
                    KeyCase{"StrayContinuationByte",
                            "\x80"
                            "a",
                            "a"}),
    CaseName());

// A lone ESC may start a sequence, so it waits until no more bytes can come and is then read as
// Esc; two in a row give two Esc keys.
TEST(KeyMap, EscAloneWaitsForTheDelayThenIsEsc) {
    const uint8_t esc[] = {0x1B};
    EXPECT_EQ(key_decode(esc, 1, false).length, 0);
    KeyDecode d = key_decode(esc, 1, true);
    EXPECT_EQ(d.length, 1);
    EXPECT_EQ(d.event, PCKEY_ESC);
    EXPECT_EQ(program_bytes("\x1b"), "\x1b");
    EXPECT_EQ(program_bytes("\x1b\x1b"), "\x1b\x1b");
}

TEST(KeyMap, APartialSequenceAsksForMoreBytes) {
    // Each string is the start of a longer sequence the decoder knows, including a UTF-8 lead byte
    // without all its continuation bytes.
    for (std::string part : {"\x1b[", "\x1b[1", "\x1bO", "\x1b[[", "\xc3", "\xe2\x94", "\x1b[M!"}) {
        auto* b = reinterpret_cast<const uint8_t*>(part.data());
        EXPECT_EQ(key_decode(b, static_cast<int>(part.size()), false).length, 0)
            << testing::PrintToString(part);
    }
}

TEST(KeyMap, TheScanCodeStaysPendingUntilTheNextRead) {
    // A backend reports an extended key as CONSOLE_EXTENDED plus its code in one event.
    scripted_events = {CONSOLE_EXTENDED + PCKEY_F5, 'q'};
    console_use(&scripted);
    EXPECT_EQ(console_getch(), 0);
    // Only one event has been taken, so the F5 code still to come must be held by the console
    // itself.
    EXPECT_EQ(scripted_events.size(), 1u); // the code came from the same key, not a new read
    EXPECT_EQ(console_getch(), PCKEY_F5);
    EXPECT_EQ(console_getch(), 'q');
}

} // namespace
