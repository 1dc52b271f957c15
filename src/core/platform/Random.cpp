#include "Random.h"

#include <algorithm>

namespace crown {

SeededRandom::SeededRandom(std::uint64_t seed) : state_(seed) {}

// splitmix64: small, fast and identical everywhere, unlike the standard distributions.
std::uint64_t SeededRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t SeededRandom::mod_span(std::uint64_t r) const {
    // The remainder is the fraction r / span scaled back by span: exact for every 64-bit r
    // with a 128-bit reciprocal (spans of 1 give an inverse of 0, and 0 is right).
    const unsigned __int128 fraction = inverse_ * r;
    const auto low = static_cast<std::uint64_t>(fraction);
    const auto high = static_cast<std::uint64_t>(fraction >> 64);
    const unsigned __int128 carry = (static_cast<unsigned __int128>(low) * span_) >> 64;
    return static_cast<std::uint64_t>((static_cast<unsigned __int128>(high) * span_ + carry) >> 64);
}

int SeededRandom::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    if (span != span_) {
        span_ = span;
        inverse_ = ~static_cast<unsigned __int128>(0) / span + 1;
        // Rejection keeps every value equally likely.
        limit_ = UINT64_MAX - (UINT64_MAX % span);
    }
    std::uint64_t r;
    do {
        r = next();
    } while (r >= limit_);
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(mod_span(r)));
}

float SeededRandom::Range(float min, float max) {
    if (!(max > min)) return min;
    // 24 random bits over [0, 2^24] inclusive so that max itself can come out.
    const std::uint64_t bits = next() % ((1ULL << 24) + 1);
    const double t = static_cast<double>(bits) / static_cast<double>(1ULL << 24);
    const double v = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    return std::clamp(static_cast<float>(v), min, max);
}

int ScriptedRandom::Range(int min, int max) {
    if (queue_.empty() || !std::holds_alternative<int>(queue_.front())) {
        ++misses_;
        return min;
    }
    int v = std::get<int>(queue_.front());
    queue_.pop_front();
    if (max <= min) return min;
    return std::clamp(v, min, max - 1);
}

float ScriptedRandom::Range(float min, float max) {
    if (queue_.empty() || !std::holds_alternative<float>(queue_.front())) {
        ++misses_;
        return min;
    }
    float v = std::get<float>(queue_.front());
    queue_.pop_front();
    if (!(max > min)) return min;
    return std::clamp(v, min, max);
}

}  // namespace crown
