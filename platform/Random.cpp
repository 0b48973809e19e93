/*
 * Draws numbers from one 32-bit engine. The ranged and fractional draws all go through next(), so
 * the same seed and the same order of calls repeat the same results.
 */
#include "platform/Random.h"

namespace plat {

Random& Random::global() {
    static Random instance;
    return instance;
}

void Random::seed(uint64_t s) {
    seed_ = s;
    // Both halves go in, so seeds differing in their high 32 bits alone still count.
    std::seed_seq seq{static_cast<uint32_t>(s), static_cast<uint32_t>(s >> 32)};
    engine_.seed(seq);
}

void Random::seedFromEntropy() {
    std::random_device device;
    seed((static_cast<uint64_t>(device()) << 32) | device());
}

uint32_t Random::next() { return static_cast<uint32_t>(engine_()); }

int32_t Random::range(int32_t min, int32_t maxExclusive) {
    // Returns without drawing, so the sequence does not advance.
    if (maxExclusive <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection sampling keeps the draw uniform (the library's distributions
    // differ between standard libraries; this does not).
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // For a span of 10 the limit is 4294967290; the six values from there up are drawn again.
    uint64_t r;
    do {
        r = next();
    } while (r >= limit);
    return static_cast<int32_t>(min + static_cast<int64_t>(r % span));
}

// 24 bits fit a float exactly, and the largest, 16777215, gives exactly 1.
float Random::value() { return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1u); }

float Random::range(float min, float max) {
    if (max < min) std::swap(min, max);
    return min + (max - min) * value();
}

double Random::rangeDouble(double min, double max) {
    if (max < min) std::swap(min, max);
    double u = static_cast<double>(next()) / 4294967295.0;
    return min + (max - min) * u;
}

}  // namespace plat
