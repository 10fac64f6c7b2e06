// The string routines as tables of cases: slices, heads and tails moved out, trailing blanks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/case_name.h"
#include "window/strutil.h"

namespace {

// One row of the text_slice table. Start and count are plain ints here and are narrowed to int16_t
// at the call. Dst is the whole expected destination, including the cases where the call should
// leave it alone.
struct SliceCase {
    const char* name;
    const char* src;
    int start, count;
    const char* dst;
};

class TextSlice : public testing::TestWithParam<SliceCase> {};

TEST_P(TextSlice, CopiesWhatLiesInsideTheSource) {
    const SliceCase& c = GetParam();
    // The destination is filled beforehand so a call that writes nothing can be told apart from
    // one that writes an empty string. NegativeStartLeavesDestination expects "untouched" back,
    // while StartPastTheEnd expects "".
    char dst[32] = "untouched";
    text_slice(c.src, dst, static_cast<int16_t>(c.start), static_cast<int16_t>(c.count));
    EXPECT_STREQ(dst, c.dst);
}

// The cases fix the clamping rules. A count running past the end copies only what is there: "abc"
// from 1 for 5 gives "bc". A start at or past the end gives "", and so does a zero or negative
// count. Only a negative start leaves dst as it was.
INSTANTIATE_TEST_SUITE_P(Cases, TextSlice,
                         testing::Values(SliceCase{"Middle", "abcdef", 2, 4, "cdef"},
                                         SliceCase{"CountPastTheEnd", "abc", 1, 5, "bc"},
                                         SliceCase{"StartPastTheEnd", "abc", 5, 2, ""},
                                         SliceCase{"StartAtTheEnd", "abc", 3, 1, ""},
                                         SliceCase{"NegativeStartLeavesDestination", "abc", -1, 2,
                                                   "untouched"},
                                         SliceCase{"ZeroCount", "abc", 0, 0, ""},
                                         SliceCase{"NegativeCount", "abc", 1, -3, ""},
                                         SliceCase{"Prefix", "abcdef", 0, 2, "ab"},
                                         SliceCase{"EmptySource", "", 0, 4, ""}),
                         CaseName());

// One row of the cut table. Piece is what should land in the first argument, and rest is what
// should stay in s afterwards.
struct CutCase {
    const char* name;
    bool head; // cut_head, else cut_tail
    const char* s;
    int n;
    const char* piece;
    const char* rest;
};

class Cut : public testing::TestWithParam<CutCase> {};

TEST_P(Cut, MovesThePieceOutOfTheString) {
    const CutCase& c = GetParam();
    // Piece starts as "stale" so that an expected empty piece shows a terminator was written, not
    // that piece was skipped.
    char piece[32] = "stale";
    // S is a writable 32-byte copy because both cuts change the string in place. Every source in
    // the table is shorter than that.
    char s[32];
    std::strcpy(s, c.s);
    if (c.head)
        cut_head(piece, s, static_cast<int16_t>(c.n));
    else
        cut_tail(piece, s, static_cast<int16_t>(c.n));
    EXPECT_STREQ(piece, c.piece);
    EXPECT_STREQ(s, c.rest);
}

// Head and tail differ on an oversized count. A cut_head of 10 from "abcdef" takes the whole
// string and leaves "". A cut_tail of 4 from "abc" takes nothing and leaves "abc". A zero or
// negative count moves nothing either way.
INSTANTIATE_TEST_SUITE_P(Cases, Cut,
                         testing::Values(CutCase{"HeadTwo", true, "abcdef", 2, "ab", "cdef"},
                                         CutCase{"HeadMoreThanLength", true, "abcdef", 10, "abcdef",
                                                 ""},
                                         CutCase{"HeadZero", true, "abcdef", 0, "", "abcdef"},
                                         CutCase{"HeadNegative", true, "abc", -2, "", "abc"},
                                         CutCase{"HeadOfEmpty", true, "", 3, "", ""},
                                         CutCase{"TailOne", false, "abc", 1, "c", "ab"},
                                         CutCase{"TailAll", false, "abc", 3, "abc", ""},
                                         CutCase{"TailTooMany", false, "abc", 4, "", "abc"},
                                         CutCase{"TailZero", false, "abc", 0, "", "abc"}),
                         CaseName());

// The text is 700 'x' plus "end", 703 characters. Cutting 5 must move the remaining 698 characters
// and the terminator down. Head needs only 6 of its 8 bytes for "xxxxx".
TEST(CutHead, HandlesStringsLongerThanTheOldTemporaryBuffer) {
    std::string text(700, 'x');
    text += "end";
    char head[8];
    std::string s = text;
    // The cut works inside the std::string's own buffer, whose size() stays 703. The comparison
    // therefore reads through c_str() and stops at the new terminator.
    cut_head(head, s.data(), 5);
    EXPECT_STREQ(head, "xxxxx");
    EXPECT_STREQ(s.c_str(), text.substr(5).c_str()) << "the text up to its terminator";
}

struct TrimCase {
    const char* name;
    const char* s;
    const char* trimmed;
};

class TrimRight : public testing::TestWithParam<TrimCase> {};

// S is copied into a local array because trim_right shortens it in place.
TEST_P(TrimRight, RemovesOnlyTrailingSpaces) {
    char s[32];
    std::strcpy(s, GetParam().s);
    trim_right(s);
    EXPECT_STREQ(s, GetParam().trimmed);
}

// Only the space character is trimmed, and trimming stops at the first other byte from the end. A
// trailing tab stays, and so does the space before it in "ab \t". Leading and inner spaces are
// kept too.
INSTANTIATE_TEST_SUITE_P(Cases, TrimRight,
                         testing::Values(TrimCase{"TwoSpaces", "ab  ", "ab"},
                                         TrimCase{"OnlySpaces", "    ", ""},
                                         TrimCase{"InnerSpaceStays", "a b", "a b"},
                                         TrimCase{"Empty", "", ""},
                                         TrimCase{"TabStays", "ab\t", "ab\t"},
                                         TrimCase{"SpaceBeforeTab", "ab \t", "ab \t"},
                                         TrimCase{"LeadingSpacesStay", "  ab ", "  ab"}),
                         CaseName());

} // namespace
