// Integer Div and Mod by a constant with one multiplication in place of a
// division instruction (Lemire, Kaser and Kurz, "Faster remainder by direct
// computation", 2019): exact for every 32-bit dividend.
#pragma once

#include <cstdint>

namespace vornak {

class ConstantDivisor {
 public:
  // divisor >= 2.
  explicit ConstantDivisor(uint32_t divisor) : divisor_(divisor), magic_(UINT64_MAX / divisor + 1) {}

  // x Div d and x Mod d as the language gives them: the quotient truncated
  // toward zero, the remainder with the sign of x.
  int32_t Div(int32_t x) const {
    const uint32_t q = Quotient(Magnitude(x));
    return x < 0 ? -static_cast<int32_t>(q) : static_cast<int32_t>(q);
  }
  int32_t Mod(int32_t x) const {
    const uint32_t r = Remainder(Magnitude(x));
    return x < 0 ? -static_cast<int32_t>(r) : static_cast<int32_t>(r);
  }

 private:
  // |x|, also for the lowest integer, whose magnitude needs all 32 bits.
  static uint32_t Magnitude(int32_t x) { return x < 0 ? 0u - static_cast<uint32_t>(x) : static_cast<uint32_t>(x); }
  uint32_t Quotient(uint32_t n) const {
    return static_cast<uint32_t>((static_cast<unsigned __int128>(magic_) * n) >> 64);
  }
  uint32_t Remainder(uint32_t n) const {
    const uint64_t fraction = magic_ * n;
    return static_cast<uint32_t>((static_cast<unsigned __int128>(fraction) * divisor_) >> 64);
  }

  uint32_t divisor_;
  uint64_t magic_;
};

}  // namespace vornak
