/*
 * Pins down the number formatting, integer arithmetic and text helpers by their exact results.
 * Tables of chosen cases fix the edges: ties, range limits, broken bytes and empty input. The two
 * formatters with a second way to reach their answer are also compared with it over many random
 * values, from fixed seeds so that a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>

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
        {INT_MIN + 1, "-2 147 483 647"},
        {-1, "-1"},
        {-100000, "-100 000"},
        {-1000000, "-1 000 000"},
        {12345, "12 345"},
        {1000000000, "1 000 000 000"},
    };
    // The three functions must agree on every case, so a change to one has to hold for the others.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumberWithSpaces(c.in), c.out) << c.in;
        EXPECT_EQ(Format_Method(c.in), c.out);
        EXPECT_EQ(FormatSpaces(c.in), c.out);
    }
    // Every length and sign: the plain digits with a space before each group of three.
    const auto grouped = [](int n) {
        // A slow reference that works on the printed digits. For 1500, three digits remain at the
        // second one, so a space goes before it and the result is "1 500". For -999 three digits
        // remain right after the sign, but that is the leading position, so no space is added.
        const std::string plain = std::to_string(n);
        const std::size_t lead = plain[0] == '-' ? 1 : 0;
        std::string out = plain.substr(0, lead);
        for (std::size_t i = lead; i < plain.size(); ++i) {
            if (i > lead && (plain.size() - i) % 3 == 0) out += ' ';
            out += plain[i];
        }
        return out;
    };
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        // The shift by 0 to 30 bits keeps the sign and spreads the values over all lengths.
        // Unshifted numbers would nearly all have nine or ten digits.
        const int n = static_cast<int>(rng()) >> (rng() % 31);
        ASSERT_EQ(FormatNumberWithSpaces(n), grouped(n)) << n;
    }
    // Tries both sides of each power of ten, where the length changes. The counter is a long long
    // because the step after 1000000000 no longer fits an int.
    for (long long p = 1; p <= INT_MAX; p *= 10) {
        for (long long n : {p - 1, p, p + 1, -p + 1, -p, -p - 1}) {
            ASSERT_EQ(FormatNumberWithSpaces(static_cast<int>(n)), grouped(static_cast<int>(n)));
        }
    }
}

TEST(FormatFixed, RoundsTheExactValueHalfAwayFromZero) {
    // The rounding looks at the value the double really holds, not at the digits written here. A
    // carry may lengthen the number, as in 99.96 to "100.0", and a negative value that rounds to
    // zero loses its sign.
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

// What the labels printed before the formatter took its integer road; each line must stay.
TEST(FormatFixed, HardCasesKeepTheirText) {
    const double denorm = std::numeric_limits<double>::denorm_min();
    const double dbl_max = std::numeric_limits<double>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The nearest double to 1e300 is not a one followed by zeros. These are its exact digits, and
    // the formatter has to print all of them.
    const std::string e300 =
        "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371"
        "3750804478640437044438328838781769425232353604305756447921847867069828483872009265758037"
        "3783023379478809005936895323497079994508111903896764088007465274278014249457925878882005"
        "6842838115669472196386865459400540160";
    const std::string max =
        "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895"
        "5863276687817154045895351438246423432132688946418276846754670353751698604991057655128207"
        "6245490090389328944075868508455133942304583236903222948165808559332123348274797826204144"
        "723168738177180919299881250404026184124858368";
    // The large values sit around 2^53, 2^63 and 2^64, where doubles stop holding every whole
    // number and 64-bit integers run out. 0.49999999999999994 must give "0", although adding 0.5
    // to it in double arithmetic yields 1. Negative decimals count as none. The separator may be
    // long or empty: -7.25 rounds to 7 and 3, which print as "-73".
    const struct {
        double in;
        int decimals;
        const char* sep;
        std::string out;
    } cases[] = {
        {0.125, 2, ".", "0.13"},
        {-0.125, 2, ".", "-0.13"},
        {2.675, 2, ".", "2.67"},
        {1.005, 2, ".", "1.00"},  // really 1.00499999...
        {9.995, 2, ".", "9.99"},
        {-0.004, 2, ".", "0.00"},  // rounds to zero: no sign
        {-0.005, 2, ".", "-0.01"},
        {0.5, 0, ".", "1"},
        {-0.5, 0, ".", "-1"},
        {1.5, 0, ".", "2"},
        {2.5, 0, ".", "3"},
        {0.05, 1, ".", "0.1"},
        {0.15, 1, ".", "0.1"},
        {0.25, 1, ".", "0.3"},
        {0.35, 1, ".", "0.3"},
        {-0.0, 2, ".", "0.00"},
        {-0.0, 0, ".", "0"},
        {0.0, 0, ".", "0"},
        {1e15, 2, ".", "1000000000000000.00"},
        {1e15 + 0.5, 0, ".", "1000000000000001"},
        {4503599627370495.5, 0, ".", "4503599627370496"},
        {9007199254740993.0, 1, ".", "9007199254740992.0"},
        {1e300, 2, ".", e300 + ".00"},
        {-1e300, 0, ".", "-" + e300},
        {1e22, 1, ".", "10000000000000000000000.0"},
        {1e23, 1, ".", "99999999999999991611392.0"},
        {18446744073709551616.0, 1, ".", "18446744073709551616.0"},
        {9223372036854775808.0, 0, ".", "9223372036854775808"},
        {9223372036854774784.0, 0, ".", "9223372036854774784"},
        {dbl_max, 0, ".", max},
        {dbl_max, 2, ".", max + ".00"},
        {denorm, 2, ".", "0.00"},
        {-denorm, 2, ".", "0.00"},
        {denorm, 0, ".", "0"},
        {std::numeric_limits<double>::min(), 6, ".", "0.000000"},
        {INT_MIN, 2, ",", "-2147483648,00"},
        {INT_MAX, 1, ".", "2147483647.0"},
        {INT_MIN - 0.5, 0, ".", "-2147483649"},
        {0.0005, 3, ".", "0.001"},
        {0.0015, 3, ".", "0.002"},
        {1.0000005, 6, ".", "1.000001"},
        {0.9999995, 6, ".", "1.000000"},
        {0.49999999999999994, 0, ".", "0"},
        {999999.9999995, 6, ".", "999999.999999"},
        {123.456, -3, ".", "123"},
        {1.45, 1, " dec ", "1 dec 4"},
        {-7.25, 1, "", "-73"},
        {0.1, 18, ".", "0.100000000000000006"},
        {0.1, 20, ".", "0.10000000000000000555"},
        {1e-7, 6, ".", "0.000000"},
        {5e-7, 6, ".", "0.000000"},  // just under the tie
        {-5e-7, 6, ".", "0.000000"},
        {nan, 2, ".", "NaN"},
        {-nan, 2, ".", "NaN"},
        {inf, 2, ".", "Infinity"},
        {-inf, 0, ".", "-Infinity"},
        {1e300, 200, ".", "0"},  // too long to print
        {-1.25, 1, "<a separator longer than any language's>",
         "-1<a separator longer than any language's>3"},
        {-1234.5678, 3, "<a separator longer than any language's>",
         "-1234<a separator longer than any language's>568"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_fixed(c.in, c.decimals, c.sep), c.out) << c.in << " F" << c.decimals;
        // The expansion is held to the same table because the next test uses it as the reference.
        EXPECT_EQ(detail::format_fixed_by_expansion(c.in, c.decimals, c.sep), c.out)
            << c.in << " F" << c.decimals;
    }
}

// The integer road and the decimal expansion agree on every double, ties and their neighbours
// most of all.
TEST(FormatFixed, IntegerRoadMatchesTheExpansion) {
    std::mt19937_64 rng(20261223);
    const auto check = [](double v, int decimals) {
        const std::string fast = format_fixed(v, decimals, ",");
        const std::string slow = detail::format_fixed_by_expansion(v, decimals, ",");
        // Printed in hexadecimal so that the exact double can be put into a table of cases.
        if (fast != slow)
            ADD_FAILURE() << std::hexfloat << v << " F" << decimals << ": " << fast << " against "
                          << slow;
        return fast == slow;
    };
    int failures = 0;
    // Stops after ten failures, since one fault could otherwise fill the log with thousands of
    // lines.
    for (int i = 0; i < 300000 && failures < 10; ++i) {
        const int decimals = static_cast<int>(rng() % 8);
        double v = 0;
        switch (i % 5) {
            case 0:  // any bit pattern at all
                // Includes NaN, the infinities and denormals.
                v = std::bit_cast<double>(rng());
                break;
            case 1: {  // a full mantissa at the game's magnitudes and either side of 2^53
                // Dropping 11 of the 64 bits leaves 53, a full mantissa, and the division by 2^53
                // brings it into the range from 0 up to but not including 1. The scale then runs
                // from 2^-70 to 2^69.
                const double m = static_cast<double>(rng() >> 11) / 9007199254740992.0;
                v = std::ldexp(m, static_cast<int>(rng() % 140) - 70);
                break;
            }
            case 2: {  // near a decimal tie: k + 1/2 in the last kept place, give or take an ulp
                const double unit = std::pow(10.0, -decimals);
                const double k = static_cast<double>(rng() % 2000000);
                // With two decimals and k = 12 this is 12.5 * 0.01, about 0.125, which lies
                // between 0.12 and 0.13. The product is itself rounded, so it may already sit
                // beside the tie.
                v = (k + 0.5) * unit;
                // From two doubles below to two above, and 0 leaves the value alone.
                const int step = static_cast<int>(rng() % 5) - 2;
                for (int s = 0; s < std::abs(step); ++s)
                    v = std::nextafter(v, step > 0 ? 1e300 : 0);
                break;
            }
            case 3:  // money and prices: few decimals
                v = static_cast<double>(static_cast<long long>(rng() % 200000001) - 100000000) /
                    std::pow(10.0, static_cast<double>(rng() % 6));
                break;
            default:  // tiny and denormal magnitudes
                // The mantissa is a whole number of up to 53 bits. The largest shift, 1099, brings
                // it below 2^-1046, deep among the denormals, and small shifts leave large values.
                v = std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 1100));
                break;
        }
        if (rng() & 1) v = -v;
        if (!check(v, decimals)) ++failures;
        // Every sixteenth value is also tried with 8 to 20 decimals. Since 16 and 5 share no
        // factor, all five kinds of value get their turn here.
        if (i % 16 == 0 && !check(v, 8 + static_cast<int>(rng() % 13))) ++failures;
    }
}

TEST(FormatShortest, RoundTripsSinglePrecision) {
    // The result is the shortest text that reads back as the same float. A power of ten beyond
    // seven digits takes an exponent, so 1e7 is "1E+07", but 16777216 needs all eight of its
    // digits and stays plain. At the small end 0.0001 is plain and 1e-5 is not. The exponent has
    // at least two digits.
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
    // The volatile operands keep the sum from being worked out at compile time, so the arithmetic
    // of the running machine is what is tested.
    EXPECT_EQ(format_shortest(a + b, "."), "0.4");
    EXPECT_EQ(format_shortest(0.1, "."), "0.1");
    // The same rule for doubles, with the limit at fifteen digits instead of seven.
    EXPECT_EQ(format_shortest(1e15, "."), "1E+15");
    EXPECT_EQ(format_shortest(123456789012345.0, "."), "123456789012345");
}

TEST(FormatShortest, ExtremesAndLongSeparators) {
    // Negative zero keeps its sign here, unlike in the fixed format. 10000001 stays plain although
    // 1e7 does not, because its last digit matters.
    const struct {
        float in;
        const char* out;
    } floats[] = {
        {-0.0f, "-0"},
        {1.5e-4f, "0,00015"},
        {123.456f, "123,456"},
        {9999999.0f, "9999999"},
        {12345678.0f, "12345678"},
        {std::numeric_limits<float>::max(), "3,4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {-std::numeric_limits<float>::min(), "-1,1754944E-38"},
        {-0.1f, "-0,1"},
        {-9999999.0f, "-9999999"},
        {8388609.0f, "8388609"},
        {10000001.0f, "10000001"},
        {-100.0f, "-100"},
    };
    for (const auto& c : floats) EXPECT_EQ(format_shortest(c.in, ","), c.out) << c.in;
    // The separator stands in for the point in the exponent form as well, and the exponent grows
    // to three digits when it must. Sixteen-digit whole numbers stay plain as long as they need
    // every digit.
    const struct {
        double in;
        const char* out;
    } doubles[] = {
        {-0.0, "-0"},
        {0.0001, "0 sep 0001"},
        {1.5e-4, "0 sep 00015"},
        {999999999999999.0, "999999999999999"},
        {1234567890123456.0, "1234567890123456"},
        {1e16, "1E+16"},
        {std::numeric_limits<double>::max(), "1 sep 7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {0.30000000000000004, "0 sep 30000000000000004"},
        {-123.5, "-123 sep 5"},
        {-999999999999999.0, "-999999999999999"},
        {9007199254740992.0, "9007199254740992"},
        {120000.0, "120000"},
        {-7.0, "-7"},
        {1e100, "1E+100"},
        {-1e-5, "-1E-05"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : doubles) EXPECT_EQ(format_shortest(c.in, " sep "), c.out) << c.in;
}

TEST(Numeric, CheckedTruncationNeverHitsUndefinedBehaviour) {
    // Cuts toward zero, so -2.9 gives -2. NaN gives 0, and a value outside the range stops at the
    // nearer limit, where a bare cast to int would be undefined.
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
    // The true result, 2147483648, is one more than an int holds. Negating the right side and
    // adding would overflow before any limit could apply.
    EXPECT_EQ(sat_sub(0, INT_MIN), INT_MAX);
    EXPECT_EQ(sat_mul(100000, 100000), INT_MAX);
    EXPECT_EQ(sat_mul(-100000, 100000), INT_MIN);
    // A long sum may pass beyond the range midway and still come back.
    EXPECT_EQ(sat_sum({INT_MAX, INT_MAX, -INT_MAX}), INT_MAX);
    // The limit applies to the finished sum only. Clamping after every step would lose the 5 and
    // end at INT_MAX - 10.
    EXPECT_EQ(sat_sum({INT_MAX, 5, -10}), INT_MAX - 5);
    EXPECT_EQ(safe_div(7, 2), 3);
    EXPECT_EQ(safe_div(-7, 2), -3);
    // Division by zero gives 0. INT_MIN / -1 is the one other quotient that does not fit, and it
    // stops at INT_MAX.
    EXPECT_EQ(safe_div(7, 0), 0);
    EXPECT_EQ(safe_div(INT_MIN, -1), INT_MAX);
}

TEST(SplitCells, KeepsEmptyCells) {
    using V = std::vector<std::string>;
    // Tabs and line feeds both separate, and there is one cell more than there are separators.
    // Empty text is therefore one empty cell, and a closing line feed adds an empty cell at the
    // end that callers have to expect. A carriage return is not a separator and stays in its cell.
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
    // The first text holds a backslash and an n as two characters, which become one line feed. An
    // empty search text matches nothing, so the input comes back unchanged.
    EXPECT_EQ(replace_all("a\\nb\\n", "\\n", "\n"), "a\nb\n");
    EXPECT_EQ(replace_all("abc", "", "x"), "abc");
    // Lengths are counted in characters, not bytes: these three letters take five bytes, and a cut
    // at byte 3 would split the second one. A combining mark counts as a character of its own,
    // which is why the crown with an accent has length 2.
    EXPECT_EQ(utf8_prefix("Ærøskøbing", 3), "Ærø");
    EXPECT_EQ(utf8_prefix("abc", 10), "abc");
    EXPECT_EQ(utf8_prefix("abc", 0), "");
    EXPECT_EQ(utf8_length("Київ"), 4u);
    EXPECT_EQ(utf8_length("\U0001F451\u0301"), 2u);
    EXPECT_EQ(bidi_isolate("\u05E9"), "\u2068\u05E9\u2069");
}

TEST(Text, MalformedUtf8BecomesOneReplacementPerBrokenSequence) {
    const std::string r = "\uFFFD";
    // A sequence that starts well and is cut short becomes one replacement, so the two bytes E2 82
    // give one. In an overlong form, a surrogate or a value past the range, the second byte is
    // already not allowed after the first, so each byte is replaced by itself: C0 AF and E0 80 AF
    // give five. The nul case passes its length, because a plain literal would end at the nul.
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
        // The length is that of the repaired text. Together the two checks below fix it from both
        // sides, at the length itself and one past it.
        EXPECT_EQ(utf8_length(c.in), c.length) << c.what;
        EXPECT_TRUE(utf8_length_at_least(c.in, c.length)) << c.what;
        EXPECT_FALSE(utf8_length_at_least(c.in, c.length + 1)) << c.what;
        // Cutting the broken text gives the same characters as cutting the repaired one, so
        // callers may do either first.
        EXPECT_EQ(utf8_prefix(c.in, 2), utf8_prefix(c.out, 2)) << c.what;
    }
    // Ten thousand stray bytes are ten thousand characters, not none.
    EXPECT_EQ(utf8_length(std::string(10000, '\x80')), 10000u);
    EXPECT_EQ(utf8_prefix(std::string(10000, '\x80'), 3), r + r + r);
}

TEST(Text, LayoutControlsAreDropped) {
    // Direction overrides, embeddings and isolates vanish along with their closing marks, and the
    // letters between them stay in stored order. Tabs, line ends and the other control characters
    // go too and leave no space behind.
    EXPECT_EQ(without_layout_controls("\u202EA\u202Ab\u202C\u2067c\u2069\u2068d\u2066e"), "Abcde");
    EXPECT_EQ(without_layout_controls("a\tb\nc\r\x7F\u0085\u2028\u2029d"), "abcd");
    // Marks and joiners are letters' business and stay.
    EXPECT_EQ(without_layout_controls("\u200F\u200D\u00A0\u0301"), "\u200F\u200D\u00A0\u0301");
    // Broken bytes are repaired on the way, so the result is valid text even when the input is
    // not.
    EXPECT_EQ(without_layout_controls("\xFF\u202E"), "\uFFFD");
}

TEST(Text, StackedMarksAreCutPerLetter) {
    // The first two marks on the "e" stay and the third goes. The count starts afresh at the "x",
    // which keeps its own.
    EXPECT_EQ(limit_stacked_marks("e\u0323\u0302\u0301x\u0301", 2), "e\u0323\u0302x\u0301");
    // Marks at the start, with no letter to sit on, are held to the limit as well.
    EXPECT_EQ(limit_stacked_marks("\u0301\u0301\u0301", 1), "\u0301");
    // Marks of a script's own (a Hebrew point) are not counted.
    EXPECT_EQ(limit_stacked_marks("\u05E9\u05BC\u05C1", 0), "\u05E9\u05BC\u05C1");
}

TEST(Text, FindsTheFirstByteThatIsNotUtf8) {
    constexpr auto npos = std::string_view::npos;
    // The result is a byte offset to the start of the broken sequence, not to the byte that breaks
    // it: a lead byte followed by a line feed is reported at 0, and after two letters of two bytes
    // each the cut third is at 4. Sound text gives npos.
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
