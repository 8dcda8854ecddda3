// A 64-bit mix that spreads neighbouring keys over a hash table's slots.
#pragma once

#include <cstdint>

inline std::uint64_t pxaHashMix(std::uint64_t k) {
  k ^= k >> 33;
  k *= 0xFF51AFD7ED558CCDull;
  k ^= k >> 33;
  k *= 0xC4CEB9FE1A85EC53ull;
  return k ^ (k >> 33);
}
