// The trace line's text.
#include "slab/slab_trace.h"

#include "persist/text/format_float.h"

namespace vornak {
namespace {

// Keeps at most two decimals and drops trailing zeros, so 2.50 gives "2.5" and 3 gives "3".
std::string Mm(Extended v) { return FormatFloat("0.##", v); }
std::string At(Point p) { return Mm(p.x) + "," + Mm(p.y); }

}  // namespace

std::string TraceText(const SlabTraceLine& t) {
  std::string s = t.remark;
  // Fourteen fields follow the remark, each after a tab. Numbers are whole integers, lengths go
  // through Mm, and points go through At.
  for (const std::string& field :
       {std::to_string(t.m), std::to_string(t.i), At(t.A0), At(t.A1), Mm(t.Ws), Mm(t.We), Mm(t.f), Mm(t.g), Mm(t.S),
        Mm(t.Sr), Mm(t.H1), Mm(t.H2), t.figure, t.flag}) {
    s += "\t" + field;
  }
  return s;
}

}  // namespace vornak
