// GBK-aware ASCII case changes.
#include "script/gbk_case.h"

#include "script/gbk_text.h"

namespace vornak {
namespace {

template <typename Change>
std::string ChangeCase(std::string_view gbk, Change change) {
  std::string out(gbk);
  for (size_t i = 0; i < out.size(); i += GbkCharLength(out, i))
    out[i] = change(out[i]);  // a double-byte character's lead byte is no letter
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
