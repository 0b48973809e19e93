#pragma once
// Backing sizes the runtime's collections report when filled one add at a time:
// a list's array doubles from 4, a dictionary's bucket count steps through primes.
#include <cstdint>

namespace plat::nrbf {

// Length of List`1._items after `count` adds to a new list (0 stays 0).
int32_t listCapacity(int32_t count);

// Dictionary`2.HashSize after `count` adds to a new dictionary (0 when never filled).
int32_t dictionaryHashSize(int32_t count);

}  // namespace plat::nrbf
