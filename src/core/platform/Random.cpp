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

int SeededRandom::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    do {
        r = next();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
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
