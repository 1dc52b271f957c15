#pragma once

#include <string>
#include <string_view>

namespace crown {

// An integer with its thousands separated by spaces, whatever the device: 1500 -> "1 500",
// -1500 -> "-1 500".
std::string FormatNumberWithSpaces(int number);
// The same formatter under the names other panels know it by.
inline std::string Format_Method(int number) {
    return FormatNumberWithSpaces(number);
}
inline std::string FormatSpaces(int number) {
    return FormatNumberWithSpaces(number);
}

// Fixed point with `decimals` digits after `decimal_separator`, rounded half away from zero on
// the value's exact decimal expansion ("F1" is decimals = 1, "F2" is 2).
std::string format_fixed(double value, int decimals, std::string_view decimal_separator);
namespace detail {
// format_fixed's general road, for values and decimals its exact integer form does not cover:
// the decimal expansion printed well past the rounding position.
std::string format_fixed_by_expansion(double value, int decimals,
                                      std::string_view decimal_separator);
}  // namespace detail
// "F1" with the platform's decimal separator.
inline std::string format_f1(double value, std::string_view sep) {
    return format_fixed(value, 1, sep);
}
// "F2" with the platform's decimal separator.
inline std::string format_f2(double value, std::string_view sep) {
    return format_fixed(value, 2, sep);
}

// The shortest text that reads back as the same float (0.39999998f -> "0.39999998"); very large
// or small magnitudes use an exponent ("1E+20", "1E-05").
std::string format_shortest(float value, std::string_view decimal_separator);
// The shortest text that reads back as the same double.
std::string format_shortest(double value, std::string_view decimal_separator);

}  // namespace crown
