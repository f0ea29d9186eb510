// Extended: the 80-bit floating-point type of every length, weight and factor,
// and its 10-byte stored form (64-bit mantissa with explicit integer bit,
// 15-bit biased exponent and sign, little-endian).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vornak {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must be the x87 80-bit format");

using ExtendedBytes = std::array<uint8_t, 10>;

// The first ten bytes of an x86 long double are exactly the stored form.
inline ExtendedBytes ExtendedToBytes(Extended value) {
  ExtendedBytes bytes{};
  std::memcpy(bytes.data(), &value, bytes.size());
  return bytes;
}

inline Extended ExtendedFromBytes(const uint8_t* bytes) {
  Extended value = 0;
  std::memcpy(&value, bytes, 10);
  return value;
}

}  // namespace vornak
