#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace crown {

// A real turned into an int by truncation toward zero, with NaN giving 0 and values beyond the
// 32-bit range giving its nearest end instead of undefined behaviour.
inline int checked_trunc(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT_MAX;
    if (value <= -2147483648.0) return INT_MIN;
    return static_cast<int>(value);
}
inline int checked_trunc(float value) {
    return checked_trunc(static_cast<double>(value));
}

// A 64-bit value brought into the 32-bit range.
inline int saturate(std::int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// a + b, stopping at the ends of the 32-bit range.
inline int sat_add(int a, int b) {
    return saturate(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}
// a - b, stopping at the ends of the 32-bit range.
inline int sat_sub(int a, int b) {
    return saturate(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b));
}
// a * b, stopping at the ends of the 32-bit range.
inline int sat_mul(int a, int b) {
    return saturate(static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b));
}
// The sum of many terms with a 64-bit running total, saturated once at the end.
inline int sat_sum(std::initializer_list<int> terms) {
    std::int64_t total = 0;
    for (int t : terms) total += t;
    return saturate(total);
}

// a / b truncating toward zero; 0 when b is 0, and INT_MAX for INT_MIN / -1.
inline int safe_div(int a, int b) {
    if (b == 0) return 0;
    if (a == INT_MIN && b == -1) return INT_MAX;
    return a / b;
}

}  // namespace crown
