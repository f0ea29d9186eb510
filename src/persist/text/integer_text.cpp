// IntToHex.
#include "persist/text/integer_text.h"

#include <algorithm>

namespace vornak {

std::string IntToHex(int64_t value, int digits) {
  uint64_t pattern = static_cast<uint64_t>(value);
  if (value < 0 && value >= INT32_MIN) pattern &= 0xFFFFFFFFu;
  std::string text;
  do {
    // Digits are prepended lowest nibble first, and the do-while makes zero give "0".
    text.insert(text.begin(), "0123456789ABCDEF"[pattern & 15]);
    pattern >>= 4;
  } while (pattern != 0);
  // A negative digits gives no padding; longer text is never cut to the width.
  const size_t width = static_cast<size_t>(std::clamp(digits, 0, 32));
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace vornak
