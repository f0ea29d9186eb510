// The neighbour look-up of a beam's spans (上一跨参数, 下一跨参数): a value
// entered for the nearest real span before or after the current one, and
// the support-bar extensions a span leaves empty, from its clear span.
//
//   spans      1:左边跨  2:中跨  2:次梁及腰筋  3:右边跨  4:悬臂梁C
//   from 3:右边跨, backwards: 2:中跨 (the waist bars are no span)
//   from 4:悬臂梁C, backwards: 3:右边跨
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vornak {

// What the look-up needs of a span: its template key and entered lines.
struct SpanView {
  std::string_view key;                   // the span element's Mbbh
  const std::vector<std::string>* lines;  // its entered values; not owned
};

// Whether a span of that template key is one of the beam's spans (and
// counts in the span number): "单跨", "左边跨", "中跨", "右边跨", "悬臂".
bool IsNumberedSpan(std::string_view key);

enum class SpanDirection { Previous = -1, Next = 1 };

// The value text of name in the nearest numbered span from current in the
// direction (empty without one, or outside the list).  An empty or "0"
// extension is made from that span: Lz1/Ly1 Round(ln / 3) and Lz2/Ly2
// Round(ln / 4) with ln = Ln - a2 - a3; a cantilever's from its length L,
// L / 3 and L / 4, or 0.75 L for the "03" cantilevers; used when above 0.
std::string NeighbourSpanValue(const std::vector<SpanView>& spans, int current, SpanDirection direction,
                               std::string_view name);

}  // namespace vornak
