// The program-wide switch "显示板钢筋计算结果": while it is on, selecting a
// slab record leaves its slab layout as it is, and a slab-calculation node
// shows its bars with their calculation marks.  Off at start, not stored.
#pragma once

namespace vornak {

inline bool& ShowSlabResults() {
  static bool on = false;
  return on;
}

}  // namespace vornak
