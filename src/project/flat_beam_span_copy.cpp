// "拷贝平法梁跨参数" over the entered lines.
#include "project/flat_beam_span_copy.h"

#include <optional>

#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/text/integer_text.h"
#include "persist/text/text_codec.h"
#include "project/model_texts.h"

namespace vornak {

namespace {

// The parameter names of span m in the chosen groups, in group order.
std::vector<std::string> GroupNames(uint32_t groups, int m) {
  // The five prefixed groups in bit order; each name is the prefix followed by the span number,
  // e.g. "NS3".
  static constexpr struct {
    uint32_t bit;
    const char* prefix;
  } kPrefixed[] = {{kCopySupportBars, "NZ"}, {kCopyTopBars, "NS"}, {kCopyBottomBars, "NX"},
                   {kCopySideBars, "NY"},    {kCopyStirrups, "NG"}};
  std::vector<std::string> names;
  for (const auto& group : kPrefixed) {
    if (groups & group.bit) names.push_back(group.prefix + IntToStr(m));
  }
  // Each span owns a consecutive pair of a indices: for span 3, a2 gives "a6" and a3 gives "a7".
  if (groups & kCopyA2) names.push_back("a" + IntToStr(2 * m));
  if (groups & kCopyA3) names.push_back("a" + IntToStr(2 * m + 1));
  if (groups & kCopyLn) names.push_back("Ln" + IntToStr(m));
  return names;
}

// The index of the line entering name, if any.
std::optional<size_t> FindLine(const std::vector<std::string>& lines, std::string_view name) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t eq = lines[i].find('=');
    // Only the text before the first "=" is compared, trimmed of blanks and without case; a line
    // with no "=" never matches, and the first match wins.
    if (eq != std::string::npos && SameText(TrimBlanks(std::string_view(lines[i]).substr(0, eq)), name)) return i;
  }
  return std::nullopt;
}

void CheckSpan(int span, int spanCount) {
  if (span < 1 || span > spanCount) {
    // The message is formatted with the bad span and the span count.
    throw Error(Format(model_texts::kBadFlatBeamSpan, {IntToStr(span), IntToStr(spanCount)}));
  }
}

}  // namespace

int FlatBeamSpanCount(std::string_view templateKey) {
  if (SameText(templateKey, "平法梁04")) return 4;
  if (SameText(templateKey, "平法梁08")) return 8;
  if (SameText(templateKey, "平法梁20")) return 20;
  return 0;
}

std::string FlatBeamSpanCaption(int span) {
  static constexpr const char* kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  // Outside 1..99 the number stays in Arabic digits, e.g. 0 gives "第0跨".
  if (span < 1 || span > 99) return "第" + IntToStr(span) + "跨";
  std::string number;
  // Traced: 12 gives "十二", 20 gives "二十" (the units digit 0 maps to ""), 35 gives "三十五"; below 20
  // there is no leading tens digit.
  if (span >= 20) number += kDigits[span / 10];
  if (span >= 10) number += "十";
  number += kDigits[span % 10];
  return "第" + number + "跨";
}

std::vector<std::string> CopyFlatBeamSpanValues(const std::vector<std::string>& lines, const FlatBeamSpanCopy& copy,
                                                int spanCount) {
  // An empty request returns the lines unchanged before any span is checked.
  if (copy.source == 0 || copy.destinations.empty() || copy.groups == 0) return lines;
  CheckSpan(copy.source, spanCount);
  // Every span is checked before anything is copied, so a bad span throws without a partial
  // result.
  for (int k : copy.destinations) CheckSpan(k, spanCount);
  std::vector<std::string> result = lines;
  // from and to are built by the same function with the same groups, so index i in both names the
  // same group for the two spans.
  const std::vector<std::string> from = GroupNames(copy.groups, copy.source);
  for (int k : copy.destinations) {
    if (k == copy.source) continue;
    const std::vector<std::string> to = GroupNames(copy.groups, k);
    for (size_t i = 0; i < from.size(); ++i) {
      // Values are read from the original lines, while targets are looked up and written in
      // result.
      const std::optional<size_t> source = FindLine(lines, from[i]);
      const std::optional<size_t> target = FindLine(result, to[i]);
      if (!source || !target) continue;
      const std::string& line = lines[*source];
      const std::string& old = result[*target];
      // The target keeps its own name text up to "=" and takes everything from the source's "="
      // on: source "NS2 = 2B20" into target "ns3=" gives "ns3= 2B20".
      result[*target] = old.substr(0, old.find('=')) + line.substr(line.find('='));
    }
  }
  return result;
}

}  // namespace vornak
