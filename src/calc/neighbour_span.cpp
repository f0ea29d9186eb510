// The neighbour look-up of a beam's spans.
#include "calc/neighbour_span.h"

#include <array>
#include <optional>

#include "persist/text/number_parse.h"
#include "persist/text/rounding.h"
#include "persist/text/text_codec.h"

namespace vornak {

namespace {

constexpr std::array<std::string_view, 5> kSpanMarkers = {"单跨", "左边跨", "中跨", "右边跨", "悬臂"};
constexpr std::string_view kCantilever = "悬臂";
// The cantilevers of 03G101 carry their support bars 0.75 L into the span.
constexpr std::string_view kCantilever03 = "03";

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ValueOf(const SpanView& span, std::string_view name) {
  if (!span.lines) return {};
  for (const std::string& line : *span.lines) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos && SameText(TrimBlanks(std::string_view(line).substr(0, eq)), name)) {
      return line.substr(eq + 1);
    }
  }
  return {};
}

// An integer reading of the span's value: 0 when it is no number.
Extended NumberOf(const SpanView& span, std::string_view name) {
  const std::optional<Extended> value = ParseExtended(TrimBlanks(ValueOf(span, name)));
  return value ? static_cast<Extended>(Round(*value)) : 0;
}

// The fraction of the span an extension stands for: 1/3 for Lz1 and Ly1,
// 1/4 for Lz2 and Ly2, none for other names.
std::optional<Extended> ExtensionFraction(std::string_view name) {
  if (SameText(name, "Lz1") || SameText(name, "Ly1")) return Extended(1) / 3;
  if (SameText(name, "Lz2") || SameText(name, "Ly2")) return Extended(1) / 4;
  return std::nullopt;
}

int64_t Extension(const SpanView& span, Extended fraction) {
  if (Contains(span.key, kCantilever)) {
    const Extended length = NumberOf(span, "L");
    return Round(length * (Contains(span.key, kCantilever03) ? Extended(0.75) : fraction));
  }
  return Round((NumberOf(span, "Ln") - NumberOf(span, "a2") - NumberOf(span, "a3")) * fraction);
}

}  // namespace

bool IsNumberedSpan(std::string_view key) {
  for (std::string_view marker : kSpanMarkers) {
    if (Contains(key, marker)) return true;
  }
  return false;
}

std::string NeighbourSpanValue(const std::vector<SpanView>& spans, int current, SpanDirection direction,
                               std::string_view name) {
  const int count = static_cast<int>(spans.size());
  if (current < 0 || current >= count) return {};
  const int step = static_cast<int>(direction);
  for (int i = current + step; i >= 0 && i < count; i += step) {
    const SpanView& span = spans[static_cast<size_t>(i)];
    if (!IsNumberedSpan(span.key)) continue;
    std::string value = ValueOf(span, name);
    const std::string_view trimmed = TrimBlanks(value);
    if (!trimmed.empty() && trimmed != "0") return value;
    if (const std::optional<Extended> fraction = ExtensionFraction(name)) {
      if (const int64_t extension = Extension(span, *fraction); extension > 0) return std::to_string(extension);
    }
    return value;
  }
  return {};
}

}  // namespace vornak
