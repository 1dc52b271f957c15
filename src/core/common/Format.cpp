#include "common/Format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace crown {

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes 0..999 as three digits ending at `end`; returns where they start.
char* put_three_digits(char* end, unsigned n) {
    end -= 3;
    end[0] = static_cast<char>('0' + n / 100);
    std::memcpy(end + 1, kDigitPairs + 2 * (n % 100), 2);
    return end;
}

}  // namespace

std::string FormatNumberWithSpaces(int number) {
    // The magnitude as unsigned so that the most negative int has a positive twin.
    const bool negative = number < 0;
    unsigned mag = negative ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    // Written backwards a group at a time: "-2 147 483 648" is the longest.
    char buf[16];
    char* const end = buf + sizeof buf;
    char* p = end;
    while (mag >= 1000) {
        p = put_three_digits(p, mag % 1000);
        *--p = ' ';
        mag /= 1000;
    }
    if (mag >= 100) {
        p = put_three_digits(p, mag);
    } else if (mag >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * mag, 2);
    } else {
        *--p = static_cast<char>('0' + mag);
    }
    if (negative) *--p = '-';
    return std::string(p, end);
}

namespace {

// Adds one unit in the last place of a string of decimal digits; true when it overflowed.
bool increment_digits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

constexpr int kFastMaxDecimals = 18;
constexpr unsigned long long kPow10[kFastMaxDecimals + 1] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
};

// The magnitude of a finite double rounded half away from zero to `decimals` digits, as its
// integer part and its fraction scaled by 10^decimals. The double is exactly m·2^e, so with
// s = -e the scaled value is m·10^d / 2^s: the quotient and the remainder against 2^(s-1)
// decide the rounding with no error. False when the value is too large for 64 bits of
// integer part or the decimals too many for the product to stay in 128 bits.
bool fixed_parts(double value, int decimals, unsigned long long& int_part,
                 unsigned long long& frac_part) {
    if (decimals > kFastMaxDecimals) return false;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    if (e >= 0) {
        if (e > 10) return false;  // past 2^63
        int_part = m << e;
        frac_part = 0;
        return true;
    }
    const int s = -e;
    const unsigned long long scale = kPow10[decimals];
    using u128 = unsigned __int128;
    const u128 scaled = static_cast<u128>(m) * scale;  // below 2^53 · 10^18 < 2^113
    // Adding half a unit before the shift rounds a remainder of half or more up.
    u128 q = 0;
    if (s < 114) q = (scaled + (u128{1} << (s - 1))) >> s;  // beyond, it rounds to zero
    if (q >> 64 == 0) {
        const auto q64 = static_cast<unsigned long long>(q);
        int_part = q64 / scale;
        frac_part = q64 % scale;
    } else {
        int_part = static_cast<unsigned long long>(q / scale);
        frac_part = static_cast<unsigned long long>(q % scale);
    }
    return true;
}

}  // namespace

namespace detail {

std::string format_fixed_by_expansion(double value, int decimals, std::string_view sep) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    // Enough digits to see the exact expansion well past the rounding position: a double has at
    // most 17 significant digits before its tail is exact binary noise.
    const int extra = 40;
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed,
                             decimals + extra);
    if (res.ec != std::errc()) return "0";
    std::string text(buf, res.ptr);
    auto dot = text.find('.');
    std::string int_part = text.substr(0, dot);
    std::string frac = text.substr(dot + 1);
    const bool round_up = frac[decimals] >= '5';
    std::string kept = int_part + frac.substr(0, decimals);
    if (round_up && increment_digits(kept)) kept.insert(kept.begin(), '1');
    std::string int_digits = kept.substr(0, kept.size() - decimals);
    std::string frac_digits = kept.substr(kept.size() - decimals);
    bool all_zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out;
    // A value that rounds to zero prints without a sign, as "-0.00" would read oddly.
    if (std::signbit(value) && !all_zero) out.push_back('-');
    out += int_digits;
    if (decimals > 0) {
        out += sep;
        out += frac_digits;
    }
    return out;
}

}  // namespace detail

std::string format_fixed(double value, int decimals, std::string_view sep) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    unsigned long long int_part = 0;
    unsigned long long frac_part = 0;
    if (!fixed_parts(value, decimals, int_part, frac_part)) {
        return detail::format_fixed_by_expansion(value, decimals, sep);
    }
    // The sign, up to 19 integer digits, the separator and up to 18 decimals.
    char text[64];
    if (sep.size() > sizeof text - 40) {
        return detail::format_fixed_by_expansion(value, decimals, sep);
    }
    char* p = text;
    // A value that rounds to zero prints without a sign, as "-0.00" would read oddly.
    if (std::signbit(value) && (int_part != 0 || frac_part != 0)) *p++ = '-';
    p = std::to_chars(p, text + sizeof text, int_part).ptr;
    if (decimals > 0) {
        p = std::copy(sep.begin(), sep.end(), p);
        // The decimals from the last, two at a time.
        char* digit = p + decimals;
        int left = decimals;
        for (; left >= 2; left -= 2) {
            digit -= 2;
            std::memcpy(digit, kDigitPairs + 2 * (frac_part % 100), 2);
            frac_part /= 100;
        }
        if (left == 1) *--digit = static_cast<char>('0' + frac_part);
        p += decimals;
    }
    return std::string(text, p);
}

namespace {

// Turns the shortest scientific form "d.ddde±x" into the game's plain or exponent form.
// `precision` is the type's usual count of significant digits (7 for float, 15 for double):
// longer integers switch to an exponent only beyond both it and their own digits.
template <typename F>
std::string shortest_text(F value, int precision, std::string_view sep) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // A whole number below 10^precision is below 2^24 (2^53 for double), where neighbours are at
    // most 1 apart: no shorter digits read back as it, so its shortest form is its own digits.
    const F whole_limit = precision == 7 ? F(1e7) : F(1e15);
    if (std::fabs(value) < whole_limit && std::trunc(value) == value) {
        char text[24];
        char* p = text;
        if (std::signbit(value)) *p++ = '-';
        p = std::to_chars(p, text + sizeof text, static_cast<long long>(std::fabs(value))).ptr;
        return std::string(text, p);
    }
    char buf[64];
    const char* end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    // The mantissa's digits without the point, then the exponent after 'e'.
    char digits[24];
    int n = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') digits[n++] = *p;
    }
    int exponent = 0;
    if (p != end) {
        ++p;
        if (*p == '+') ++p;
        std::from_chars(p, end, exponent);
    }
    // Drop trailing zeros of the mantissa ("1e+20" comes as "1e+20" already, but be sure).
    while (n > 1 && digits[n - 1] == '0') --n;
    const std::string_view ds(digits, static_cast<std::size_t>(n));
    std::string out;
    const int point = exponent + 1;  // digits before the decimal point
    const int max_digits = std::max(n, precision);
    if (point > max_digits || point < -3) {
        char exp[16];
        char* q = exp;
        *q++ = 'E';
        *q++ = exponent < 0 ? '-' : '+';
        const int mag = std::abs(exponent);
        if (mag < 10) *q++ = '0';
        q = std::to_chars(q, exp + sizeof exp, mag).ptr;
        out.reserve(1 + n + sep.size() + static_cast<std::size_t>(q - exp));
        if (negative) out += '-';
        out += ds.substr(0, 1);
        if (n > 1) {
            out += sep;
            out += ds.substr(1);
        }
        out.append(exp, q);
        return out;
    }
    if (exponent < 0) {
        const auto zeros = static_cast<std::size_t>(-exponent - 1);
        out.reserve(2 + sep.size() + zeros + ds.size());
        if (negative) out += '-';
        out += '0';
        out += sep;
        out.append(zeros, '0');
        out += ds;
        return out;
    }
    const std::size_t int_len = static_cast<std::size_t>(exponent) + 1;
    out.reserve(1 + std::max(int_len, ds.size()) + sep.size());
    if (negative) out += '-';
    if (ds.size() <= int_len) {
        out += ds;
        out.append(int_len - ds.size(), '0');
    } else {
        out += ds.substr(0, int_len);
        out += sep;
        out += ds.substr(int_len);
    }
    return out;
}

}  // namespace

std::string format_shortest(float value, std::string_view sep) {
    return shortest_text(value, 7, sep);
}

std::string format_shortest(double value, std::string_view sep) {
    return shortest_text(value, 15, sep);
}

}  // namespace crown
