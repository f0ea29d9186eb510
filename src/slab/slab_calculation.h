// The slab calculation: walks a slab sheet and derives its bars.
//
//   rectangular slabs, negative bars, bottom bars, top bars (in this order)
//     distribution    parallel bars, radiating bars or concentric arcs
//     clipping chain  slab, holes, columns and alongside beams, supports
//     placing         cover, anchorage, splitting at break points, rounding
//   each piece -> 计算钢筋图 (the figure computes and saves the row)
//
// Every outline is used by its exact edges; a geometry failure ends the
// drawn bar with an alarm line and the others go on.
#pragma once

#include <string>
#include <vector>

#include "calc/calc_node.h"
#include "slab/slab_trace.h"

namespace vornak {

class TCustomGclSpace;
class TCustomGjsjElement;

// The node of the drawn bar being made: a part node of the component's
// node (below the group of the bar's slab number, the text between "[" and
// "]" of its remark) takes its rows, keyed by that slab number (构件编号;
// empty: the component's number) and the remark without it (备注).
class SlabBarNode : public CalcNode {
 public:
  explicit SlabBarNode(CalcNode& target) : target_(target), current_(&target) {}
  // A new drawn bar (drawn: the bar or rectangular slab, not owned).
  void SetBar(std::string group, std::string remark, TPersistent* drawn);
  void AddBar(const GjylbRowValues& row) override { current_->AddBar(Keyed(row)); }
  void AddStirrup(const GjylbRowValues& row) override { current_->AddStirrup(Keyed(row)); }
  void AddJoint(const JointValues& joint) override { current_->AddJoint(joint); }

 private:
  GjylbRowValues Keyed(GjylbRowValues row) const;
  CalcNode& target_;
  CalcNode* current_;  // the drawn bar's node; not owned
  std::string group_, remark_;
};

// Runs inside the element's calculation (its environment is ready, its
// node is bars or null: then the figures run and no rows are made); the
// placed pieces go to trace.
void CalculateSlabSheet(TCustomGjsjElement& element, TCustomGclSpace& sheet, SlabBarNode* bars,
                        std::vector<SlabTraceLine>& trace);

}  // namespace vornak
