// Interim text form of reals until the shared number formatting is merged.
#include "script/real_text.h"

#include <cstdio>
#include <cstdlib>

namespace vornak {

std::string RealToText(double value) {
  if (value == 0) return "0";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text = buffer;
  size_t e = text.find('e');
  if (e == std::string::npos) return text;
  int exponent = std::atoi(text.c_str() + e + 1);
  return text.substr(0, e) + "E" + std::to_string(exponent);
}

}  // namespace vornak
