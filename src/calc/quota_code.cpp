// Quota code keys.
#include "calc/quota_code.h"

#include <algorithm>
#include <vector>

#include "persist/text/text_codec.h"

namespace vornak {

namespace {

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Left-padded with zeros to width, keeping the last width characters.
std::string Padded(std::string_view part, size_t width) {
  std::string s(part);
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return s.substr(s.size() - width);
}

// The text between "h=" and the next ")" trimmed and padded with blanks.
std::string PaddedHeight(std::string code) {
  const size_t h = code.find("h=");
  if (h == std::string::npos) return code;
  const size_t begin = h + 2;
  const size_t end = std::min(code.find(')', begin), code.size());
  std::string height(TrimBlanks(std::string_view(code).substr(begin, end - begin)));
  if (height.size() < 4) height.insert(0, 4 - height.size(), ' ');
  return code.replace(begin, end - begin, height);
}

// A code without "-" split into parts, or nothing when it stays as it is.
std::string SplitPlainCode(const std::string& code) {
  if (code.size() >= 5 && AllDigits(std::string_view(code).substr(0, 5))) return code.substr(0, 2) + "-" + code.substr(2);
  if (AllDigits(std::string_view(code).substr(0, std::min<size_t>(4, code.size())))) {
    return code.substr(0, 1) + "-" + code.substr(1);
  }
  return {};
}

}  // namespace

std::string NormalizedQuotaCode(std::string_view original, int32_t regionalVariant) {
  std::string code = PaddedHeight(std::string(original));
  if (code.find('-') == std::string::npos) {
    if (regionalVariant != 0) return code;
    std::string split = SplitPlainCode(code);
    if (split.empty()) return code;
    code = std::move(split);
  }
  const size_t paren = code.find('(');
  const std::string suffix = paren == std::string::npos ? std::string() : code.substr(paren);
  std::string_view body = std::string_view(code).substr(0, std::min(paren, code.size()));
  std::vector<std::string_view> parts;
  for (size_t at = 0;;) {
    const size_t dash = body.find('-', at);
    parts.push_back(body.substr(at, dash == std::string_view::npos ? std::string_view::npos : dash - at));
    if (dash == std::string_view::npos) break;
    at = dash + 1;
  }
  std::string key;
  for (size_t i = 0; i + 1 < parts.size(); ++i) key += Padded(parts[i], 3) + "-";
  return key + Padded(parts.back(), 8) + suffix;
}

std::string QuotaRowKey(std::string_view code, std::string_view name, int32_t regionalVariant) {
  if (!code.empty()) {
    // The rows of a component mostly share their class's code: the last
    // one normalised is kept.
    thread_local std::string lastCode, lastKey;
    thread_local int32_t lastVariant = 0;
    if (code != lastCode || regionalVariant != lastVariant || lastKey.empty()) {
      lastKey = NormalizedQuotaCode(code, regionalVariant);
      lastCode = code;
      lastVariant = regionalVariant;
    }
    return lastKey;
  }
  return "~" + std::string(name);
}

}  // namespace vornak
