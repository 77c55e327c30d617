#pragma once
// The seed of hash tables that only look keys up and are never walked in
// hash order. Qt hashes a text by its AES path only when seeded; unseeded it
// takes a path about four times slower on keys of fifty characters.
#include <cstddef>

inline constexpr size_t kLookupHashSeed = 0x9E3779B97F4A7C15ull;
