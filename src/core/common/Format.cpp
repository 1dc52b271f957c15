#include "common/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace crown {

std::string FormatNumberWithSpaces(int number) {
    // Work on the magnitude in 64 bits so that the most negative int has a positive twin.
    long long v = number;
    bool negative = v < 0;
    unsigned long long mag =
        negative ? static_cast<unsigned long long>(-v) : static_cast<unsigned long long>(v);
    std::string digits = std::to_string(mag);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(' ');
        out.push_back(digits[i]);
    }
    return out;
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

}  // namespace

std::string format_fixed(double value, int decimals, std::string_view sep) {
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

namespace {

// Turns the shortest scientific form "d.ddde±x" into the game's plain or exponent form.
// `precision` is the type's usual count of significant digits (7 for float, 15 for double):
// longer integers switch to an exponent only beyond both it and their own digits.
template <typename F>
std::string shortest_text(F value, int precision, std::string_view sep) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    bool negative = !sci.empty() && sci[0] == '-';
    if (negative) sci.erase(0, 1);
    auto e = sci.find('e');
    int exponent = std::atoi(sci.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (sci[i] != '.') digits.push_back(sci[i]);
    }
    // Drop trailing zeros of the mantissa ("1e+20" comes as "1e+20" already, but be sure).
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    const int point = exponent + 1;  // digits before the decimal point
    const int max_digits = std::max(static_cast<int>(digits.size()), precision);
    if (point > max_digits || point < -3) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += sep;
            out += digits.substr(1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
        return out;
    }
    if (exponent < 0) {
        out += "0";
        out += sep;
        out += std::string(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    const std::size_t int_len = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= int_len) {
        out += digits + std::string(int_len - digits.size(), '0');
    } else {
        out += digits.substr(0, int_len);
        out += sep;
        out += digits.substr(int_len);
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
