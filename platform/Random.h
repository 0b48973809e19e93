#pragma once
// The one seedable random generator. Integer ranges exclude the upper bound,
// float ranges are closed. Every draw in the game goes through here.
#include <cstdint>
#include <random>

namespace plat {

class Random {
public:
    static Random& global();

    void seed(uint64_t s);
    // A seed from the system's entropy, so each run of the game draws its own numbers.
    void seedFromEntropy();
    uint64_t currentSeed() const { return seed_; }

    // min .. max-1; max <= min gives min.
    int32_t range(int32_t min, int32_t maxExclusive);
    // min .. max inclusive; reversed bounds are swapped.
    float range(float min, float max);
    double rangeDouble(double min, double max);
    // 0 .. 1 inclusive.
    float value();
    // Raw 32 bits, for shuffles and ids.
    uint32_t next();

private:
    std::mt19937 engine_{1u};
    uint64_t seed_ = 1;
};

}  // namespace plat
