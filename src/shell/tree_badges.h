// The icon of each node of the project tree, as a badge: a character and a
// colour.  The project, floors, classes and component numbers have one each;
// a record shows its kind (the first character of the kind's name, a colour
// per kind), so columns, beams and slabs tell apart at a glance.
#pragma once

#include <cstdint>
#include <string>

namespace vornak {

class TCustomNodeItem;

struct NodeBadge {
  std::string glyph;  // one character, UTF-8; empty: a plain dot
  uint32_t color = 0;  // 0xRRGGBB
  friend bool operator==(const NodeBadge&, const NodeBadge&) = default;
};

NodeBadge BadgeOf(const TCustomNodeItem& node);
// The badge of a record of kind code (Lx).
NodeBadge KindBadge(int32_t code);

}  // namespace vornak
