// GBK-aware ASCII case changes.
#include "script/gbk_case.h"

namespace vornak {
namespace {

bool IsLeadByte(char c) {
  auto b = static_cast<unsigned char>(c);
  return b >= 0x81 && b <= 0xFE;
}

template <typename Change>
std::string ChangeCase(std::string_view gbk, Change change) {
  std::string out(gbk);
  for (size_t i = 0; i < out.size(); ++i) {
    if (IsLeadByte(out[i]))
      ++i;  // skip the trail byte too
    else
      out[i] = change(out[i]);
  }
  return out;
}

}  // namespace

std::string AnsiUpperCaseGbk(std::string_view gbk) {
  return ChangeCase(gbk, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
}

std::string AnsiLowerCaseGbk(std::string_view gbk) {
  return ChangeCase(gbk, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
}

}  // namespace vornak
