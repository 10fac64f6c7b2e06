// The key logic of field entry without a screen: key sequences applied to a field's text, with
// the stored text, the ending key and the refused characters that follow.
#include <gtest/gtest.h>

#include <string>

#include "editor/field_line.h"
#include "window/keys.h"

namespace {

// Same two-byte form as the harness's X, which this file does not include.
std::string X(int code) {
    return std::string(1, '\0') + static_cast<char>(code);
}

struct Outcome {
    std::string text;
    EndKey end_key = EndKey::none; // none when the keys ran out without an ending key
    // Number of keys answered with STEP_REFUSED, the ones that would ring the bell on screen.
    int refused = 0;
};

// Applies PC key bytes (an extended key is 0 then its code) until an ending key.
Outcome type(const std::string& initial, int16_t width, const std::string& keys,
             int16_t start = 0) {
    FieldLine line;
    field_line_start(&line, initial.c_str(), width, start);
    Outcome out;
    // The loop stops at the first ending key, so keys after it are never applied.
    for (std::size_t i = 0; i < keys.size() && out.end_key == EndKey::none; ++i) {
        char key = keys[i];
        char ext = 0;
        // A 0 at the very end of keys is passed as key 0 with ext 0.
        if (key == 0 && i + 1 < keys.size())
            ext = keys[++i];
        FieldStep step = field_line_key(&line, key, ext);
        if (step == STEP_REFUSED)
            ++out.refused;
        if (step == STEP_DONE)
            out.end_key = field_end_key(key, ext);
    }
    // The text is read through a buffer one part long. This is why the 400-character text further
    // down comes back cut to FIELD_PART_MAX.
    char text[FIELD_PART_MAX + 1];
    field_line_text(&line, text, sizeof text);
    out.text = text;
    return out;
}

struct Case {
    const char* name;
    std::string initial;
    int16_t width;
    std::string keys;
    std::string expected;
    int refused;
};

TEST(FieldLine, KeySequencesGiveTheStoredText) {
    const std::string ins = X(PCKEY_INS), left = X(PCKEY_LEFT), right = X(PCKEY_RIGHT);
    const std::string home = X(PCKEY_HOME), end = X(PCKEY_END), del = X(PCKEY_DEL);
    // "ab" plus eight blanks fills the width, but trailing blanks of the rest are dropped, so
    // insert finds room. "AB  " then Left leaves one blank after the cursor; as trailing rest it
    // goes, giving "AB ". With Enter both blanks stay, because nothing lies after the cursor.
    const Case cases[] = {
        {"overtype over a right-justified amount", "       123", 10, "456\r", "456    123", 0},
        {"the eleventh character in overtype", "", 10, "12345678901\r", "1234567890", 1},
        {"insert refuses beyond the width", "", 10, ins + "12345678901\r", "1234567890", 1},
        {"insert into a full field refuses at once", "       123", 10, ins + "4\r", "       123",
         1},
        {"insert pushes the rest right", "abc", 10, right + ins + "X\r", "aXbc", 0},
        {"insert after trimming makes room", "ab        ", 10, ins + right + right + "cd\r", "abcd",
         0},
        {"blanks then Enter keep both blanks", "", 10, "AB  \r", "AB  ", 0},
        {"blanks then Left keep one blank", "", 10, "AB  " + left + "\r", "AB ", 0},
        {"Home at the start does nothing", "abc", 10, home + "X\r", "Xbc", 0},
        {"Home after moving returns to the start", "abc", 10, right + right + home + "X\r", "Xbc",
         0},
        {"End then typing appends", "abc", 10, end + "d\r", "abcd", 0},
        {"Backspace at the start does nothing", "abc", 10, "\b\r", "abc", 0},
        {"Del at the end does nothing", "abc", 10, end + del + "\r", "abc", 0},
        {"Backspace drops the character left of the cursor", "abcdef", 10, right + right + "\b\r",
         "acdef", 0},
        {"Del drops the character at the cursor", "abcdef", 10, right + right + del + "\r", "abdef",
         0},
        {"Left at the start does nothing", "abc", 10, left + "X\r", "Xbc", 0},
        {"Right at the end does nothing", "ab", 10, end + right + "c\r", "abc", 0},
        {"Left then overtype replaces", "abc", 10, end + left + "Z\r", "abZ", 0},
        {"characters 128 to 255 and Tab are ignored", "", 10,
         "\x80\xff\t\xa0"
         "A\r",
         "A", 0},
        {"character 127 is printable", "", 10, "\x7f\r", "\x7f", 0},
        {"control characters are ignored", "", 10,
         "\x01\x02\x1a\x1f"
         "B\r",
         "B", 0},
        {"unknown extended keys are ignored", "", 10, X(62) + X(68) + X(133) + X(13) + "C\r", "C",
         0},
        {"trailing blanks of the rest go at any key", "ab   ", 10, "\r", "ab", 0},
        {"a one-wide check box takes one character", "", 1, "xy\r", "x", 1},
        {"Ins twice returns to overtype", "abc", 10, ins + ins + "X\r", "Xbc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome out = type(c.initial, c.width, c.keys);
        EXPECT_EQ(out.text, c.expected);
        // Every case ends with Enter, so Enter must be the ending key reported.
        EXPECT_EQ(out.end_key, EndKey::enter);
        EXPECT_EQ(out.refused, c.refused);
    }
}

TEST(FieldLine, EveryEndingKeyStopsTheEntryWithItsCode) {
    const std::pair<std::string, EndKey> endings[] = {
        {"\r", EndKey::enter},         {"\x1b", EndKey::esc},         {X(PCKEY_F1), EndKey::f1},
        {X(PCKEY_F2), EndKey::f2},     {X(PCKEY_F3), EndKey::f3},     {X(PCKEY_F5), EndKey::f5},
        {X(PCKEY_UP), EndKey::up},     {X(PCKEY_PGUP), EndKey::pgup}, {X(PCKEY_DOWN), EndKey::down},
        {X(PCKEY_PGDN), EndKey::pgdn},
    };
    for (const auto& [key, code] : endings) {
        SCOPED_TRACE(static_cast<int>(code));
        // "a" overtypes the 1 of "12". The "b" after the ending key is never applied.
        Outcome out = type("12", 10, "a" + key + "b");
        EXPECT_EQ(out.end_key, code);
        EXPECT_EQ(out.text, "a2") << "the text as it stood when the key was pressed";
    }
    // Keys that share a code with an ending key as ordinary characters do not end the entry.
    EXPECT_EQ(type("", 10, "HIPQ;<?").end_key, EndKey::none);
    // Typed without a leading 0, these seven characters fit the width of 10 and are stored as
    // plain text.
    EXPECT_EQ(type("", 10, "HIPQ;<?").text, "HIPQ;<?");
}

TEST(FieldLine, StartPositionAndOverlongTexts) {
    // A start of 2 overtypes at index 2. A start of 50, beyond the text, lands at its end and
    // appends.
    EXPECT_EQ(type("abcdef", 10, "X\r", 2).text, "abXdef");
    EXPECT_EQ(type("abc", 10, "X\r", 50).text, "abcX");
    // A text longer than the width is kept whole; overtype may still replace within it.
    EXPECT_EQ(type("abcdefghijkl", 10, "XY\r").text, "XYcdefghijkl");
    Outcome full = type("abcdefghijkl", 10, X(PCKEY_END) + "Z\r");
    // The twelve characters already exceed the width, so a character typed at the end is refused.
    EXPECT_EQ(full.text, "abcdefghijkl");
    EXPECT_EQ(full.refused, 1);
    // A text longer than a part can hold is cut to it.
    EXPECT_EQ(type(std::string(400, 'q'), 10, "\r").text, std::string(FIELD_PART_MAX, 'q'));
}

TEST(FieldLine, InsertModeStartsOffAndIsReportedWhenToggled) {
    FieldLine line;
    field_line_start(&line, "abc", 10, 0);
    // insert_mode is read straight from the FieldLine. It starts at 0 and flips with each Ins, and
    // each press returns STEP_INSERT_MODE.
    EXPECT_EQ(line.insert_mode, 0);
    EXPECT_EQ(field_line_key(&line, 0, PCKEY_INS), STEP_INSERT_MODE);
    EXPECT_EQ(line.insert_mode, 1);
    EXPECT_EQ(field_line_key(&line, 0, PCKEY_INS), STEP_INSERT_MODE);
    EXPECT_EQ(line.insert_mode, 0);
}

} // namespace
