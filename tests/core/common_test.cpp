#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "common/Format.h"
#include "common/Numeric.h"
#include "common/Text.h"

namespace crown {
namespace {

TEST(FormatNumberWithSpaces, GroupsOfThree) {
    const struct {
        int in;
        const char* out;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1 000"},
        {1500, "1 500"},
        {-1500, "-1 500"},
        {-999, "-999"},
        {100000, "100 000"},
        {1000000, "1 000 000"},
        {INT_MAX, "2 147 483 647"},
        {INT_MIN, "-2 147 483 648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumberWithSpaces(c.in), c.out) << c.in;
        EXPECT_EQ(Format_Method(c.in), c.out);
        EXPECT_EQ(FormatSpaces(c.in), c.out);
    }
}

TEST(FormatFixed, RoundsTheExactValueHalfAwayFromZero) {
    const struct {
        double in;
        int decimals;
        const char* sep;
        const char* out;
    } cases[] = {
        {0.0, 1, ".", "0.0"},
        {1.25, 1, ".", "1.3"},  // exact tie rounds away from zero
        {-1.25, 1, ".", "-1.3"},
        {0.125, 2, ".", "0.13"},
        {2.675, 2, ".", "2.67"},  // really 2.67499999...
        {0.39999998f, 2, ",", "0,40"},
        {9.995, 2, ".", "9.99"},  // really 9.99499999...
        {9.996, 2, ".", "10.00"},
        {99.96, 1, ".", "100.0"},
        {1234567.891, 2, ",", "1234567,89"},
        {-0.001, 2, ".", "0.00"},
        {5.0, 0, ".", "5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_fixed(c.in, c.decimals, c.sep), c.out) << c.in << " F" << c.decimals;
    }
    EXPECT_EQ(format_f1(2.5, ","), "2,5");
    EXPECT_EQ(format_f2(0.5f, "."), "0.50");
}

TEST(FormatShortest, RoundTripsSinglePrecision) {
    const struct {
        float in;
        const char* out;
    } cases[] = {
        {0.39999998f, "0.39999998"},
        {0.79999995f, "0.79999995"},
        {0.4f, "0.4"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {1e20f, "1E+20"},
        {16777216.0f, "16777216"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_shortest(c.in, "."), c.out) << c.in;
    EXPECT_EQ(format_shortest(0.39999998f, ","), "0,39999998");
    // Single precision arithmetic must not be fused or widened.
    volatile float a = 0.1f, b = 0.3f;
    EXPECT_EQ(format_shortest(a + b, "."), "0.4");
    EXPECT_EQ(format_shortest(0.1, "."), "0.1");
    EXPECT_EQ(format_shortest(1e15, "."), "1E+15");
    EXPECT_EQ(format_shortest(123456789012345.0, "."), "123456789012345");
}

TEST(Numeric, CheckedTruncationNeverHitsUndefinedBehaviour) {
    EXPECT_EQ(checked_trunc(2.9), 2);
    EXPECT_EQ(checked_trunc(-2.9), -2);
    EXPECT_EQ(checked_trunc(0.99999994f), 0);
    EXPECT_EQ(checked_trunc(std::nan("")), 0);
    EXPECT_EQ(checked_trunc(3e9), INT_MAX);
    EXPECT_EQ(checked_trunc(-3e9), INT_MIN);
    EXPECT_EQ(checked_trunc(std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(checked_trunc(2147483647.0f), INT_MAX);  // 2^31 as a float
}

TEST(Numeric, SaturatingSums) {
    EXPECT_EQ(sat_add(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(sat_add(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(sat_add(2, 3), 5);
    EXPECT_EQ(sat_sub(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(sat_sub(0, INT_MIN), INT_MAX);
    EXPECT_EQ(sat_mul(100000, 100000), INT_MAX);
    EXPECT_EQ(sat_mul(-100000, 100000), INT_MIN);
    // A long sum may pass beyond the range midway and still come back.
    EXPECT_EQ(sat_sum({INT_MAX, INT_MAX, -INT_MAX}), INT_MAX);
    EXPECT_EQ(sat_sum({INT_MAX, 5, -10}), INT_MAX - 5);
    EXPECT_EQ(safe_div(7, 2), 3);
    EXPECT_EQ(safe_div(-7, 2), -3);
    EXPECT_EQ(safe_div(7, 0), 0);
    EXPECT_EQ(safe_div(INT_MIN, -1), INT_MAX);
}

TEST(SplitCells, KeepsEmptyCells) {
    using V = std::vector<std::string>;
    EXPECT_EQ(split_cells(""), V{""});
    EXPECT_EQ(split_cells("a"), V{"a"});
    EXPECT_EQ(split_cells("a\tb\nc"), (V{"a", "b", "c"}));
    EXPECT_EQ(split_cells("a\t\tb"), (V{"a", "", "b"}));
    EXPECT_EQ(split_cells("a\tb\n"), (V{"a", "b", ""}));
    EXPECT_EQ(split_cells("\t\n"), (V{"", "", ""}));
    EXPECT_EQ(split_cells("1\r\n2"), (V{"1\r", "2"}));
    EXPECT_EQ(split_cells("x y\tz"), (V{"x y", "z"}));
}

TEST(Text, ReplaceAndUtf8) {
    EXPECT_EQ(replace_all("a\\nb\\n", "\\n", "\n"), "a\nb\n");
    EXPECT_EQ(replace_all("abc", "", "x"), "abc");
    EXPECT_EQ(utf8_prefix("Ærøskøbing", 3), "Ærø");
    EXPECT_EQ(utf8_prefix("abc", 10), "abc");
    EXPECT_EQ(utf8_prefix("abc", 0), "");
    EXPECT_EQ(utf8_length("Київ"), 4u);
    EXPECT_EQ(utf8_length("\U0001F451\u0301"), 2u);
    EXPECT_EQ(bidi_isolate("\u05E9"), "\u2068\u05E9\u2069");
}

TEST(Text, MalformedUtf8BecomesOneReplacementPerBrokenSequence) {
    const std::string r = "\uFFFD";
    const struct {
        const char* what;
        std::string in, out;
        std::size_t length;
    } cases[] = {
        {"valid text is kept", "Ærø \U0001F451", "Ærø \U0001F451", 5},
        {"a stray continuation byte",
         "a\x80"
         "b",
         "a" + r + "b", 3},
        {"bytes that never start a character", "\xC0\xC1\xF5\xFF", r + r + r + r, 4},
        {"a sequence cut short",
         "\xE2\x82"
         "a\xF0\x9F\x91",
         r + "a" + r, 3},
        {"an overlong slash", "\xC0\xAF\xE0\x80\xAF", r + r + r + r + r, 5},
        {"a surrogate", "\xED\xA0\x80", r + r + r, 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r, 4},
        {"a nul byte is a character", std::string("a\0b", 3), std::string("a\0b", 3), 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valid_utf8(c.in), c.out) << c.what;
        EXPECT_EQ(utf8_length(c.in), c.length) << c.what;
        EXPECT_TRUE(utf8_length_at_least(c.in, c.length)) << c.what;
        EXPECT_FALSE(utf8_length_at_least(c.in, c.length + 1)) << c.what;
        EXPECT_EQ(utf8_prefix(c.in, 2), utf8_prefix(c.out, 2)) << c.what;
    }
    // Ten thousand stray bytes are ten thousand characters, not none.
    EXPECT_EQ(utf8_length(std::string(10000, '\x80')), 10000u);
    EXPECT_EQ(utf8_prefix(std::string(10000, '\x80'), 3), r + r + r);
}

TEST(Text, LayoutControlsAreDropped) {
    EXPECT_EQ(without_layout_controls("\u202EA\u202Ab\u202C\u2067c\u2069\u2068d\u2066e"), "Abcde");
    EXPECT_EQ(without_layout_controls("a\tb\nc\r\x7F\u0085\u2028\u2029d"), "abcd");
    // Marks and joiners are letters' business and stay.
    EXPECT_EQ(without_layout_controls("\u200F\u200D\u00A0\u0301"), "\u200F\u200D\u00A0\u0301");
    EXPECT_EQ(without_layout_controls("\xFF\u202E"), "\uFFFD");
}

TEST(Text, StackedMarksAreCutPerLetter) {
    EXPECT_EQ(limit_stacked_marks("e\u0323\u0302\u0301x\u0301", 2), "e\u0323\u0302x\u0301");
    EXPECT_EQ(limit_stacked_marks("\u0301\u0301\u0301", 1), "\u0301");
    // Marks of a script's own (a Hebrew point) are not counted.
    EXPECT_EQ(limit_stacked_marks("\u05E9\u05BC\u05C1", 0), "\u05E9\u05BC\u05C1");
}

TEST(Text, FindsTheFirstByteThatIsNotUtf8) {
    constexpr auto npos = std::string_view::npos;
    const struct {
        const char* name;
        std::string_view text;
        std::size_t at;
    } cases[] = {
        {"plain and wide letters", "Day День 日 😀", npos},
        {"the edges of the range", "\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", npos},
        {"a stray continuation", "ab\x80", 2},
        {"a letter cut at the end", "Де\xD0", 4},
        {"a letter cut by a line feed", "\xD0\nx", 0},
        {"an overlong slash", "\xC0\xAF", 0},
        {"an overlong three-byte form", "\xE0\x80\xAF", 0},
        {"a surrogate", "a\xED\xA0\x80", 1},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"a byte no form starts with", "ok\xFF", 2},
        {"a four-byte form cut short", "\xF0\x9F\x98", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(invalid_utf8_at(c.text), c.at) << c.name;
}

}  // namespace
}  // namespace crown
