#include "platform/nrbf/Capacity.h"

#include <limits>

namespace plat::nrbf {
namespace {

constexpr int32_t kPrimes[] = {
    3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131, 163, 197, 239, 293, 353, 431, 521, 631, 761, 919,
    1103, 1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103, 12143, 14591,
    17519, 21023, 25229, 30293, 36353, 43627, 52361, 62851, 75431, 90523, 108631, 130363, 156437,
    187751, 225307, 270371, 324449, 389357, 467237, 560689, 672827, 807403, 968897, 1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool isPrime(int64_t n) {
    if (n % 2 == 0) return n == 2;
    for (int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

// Smallest size of the table at or above min; beyond it the next odd prime
// that is not one more than a multiple of 101, as the runtime picks them.
int64_t getPrime(int64_t min) {
    for (int32_t p : kPrimes)
        if (p >= min) return p;
    for (int64_t i = min | 1; i < std::numeric_limits<int32_t>::max(); i += 2)
        if (isPrime(i) && (i - 1) % 101 != 0) return i;
    return min;
}

}  // namespace

int32_t listCapacity(int32_t count) {
    if (count <= 0) return 0;
    int64_t cap = 4;
    while (cap < count) cap *= 2;
    return cap > std::numeric_limits<int32_t>::max() ? count : static_cast<int32_t>(cap);
}

int32_t dictionaryHashSize(int32_t count) {
    if (count <= 0) return 0;
    int64_t size = 3;
    // The table grows when an add finds it full, to the prime above twice its size.
    while (size < count) size = getPrime(2 * size);
    return static_cast<int32_t>(size);
}

}  // namespace plat::nrbf
