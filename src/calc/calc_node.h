// CalcNode: what a component's calculation adds its rows to, the result node
// of the component (the node tree of the calculation run builds on it).
// SaveBar adds through AddBar, SaveStirrup through AddStirrup, and a figure
// that counts one joint per bar through AddJoint.  A component made of parts
// (a graphic slab's drawn bars) asks for a node per part with AddPartNode
// and adds each part's rows there.  ListCalcNode adds to a cutting list and
// a joint-statistics list.
#pragma once

#include <string>

#include "calc/djtjb_list.h"
#include "calc/gjylb_list.h"

namespace vornak {

class TPersistent;

// One part of a component, for AddPartNode.
struct PartNodeInfo {
  std::string group;    // caption of the group the part belongs to; empty: the component's own
  std::string caption;  // the part's caption and description
  TPersistent* data = nullptr;  // what the part stands for (not owned)
};

// One joint-statistics entry to add (the arguments of TDjtjbList::Add).
struct JointValues {
  int32_t Gh = 0;
  int32_t Djfs = 0;   // 1: one joint per bar, counted by the figure
  Extended Zj = 0;    // mm
  int32_t Djlx = 0;
  int32_t Djcd = 0;   // splice length, multiples of d
  std::string DjMc;
  int32_t Gs = 0;     // number of joints
  Extended ZL = 0;    // weight of the splice lengths, kg
};

class CalcNode {
 public:
  virtual ~CalcNode() = default;
  // A bar: merged into the row of the same bar (TGjylbList::AddRow).
  virtual void AddBar(const GjylbRowValues& row) = 0;
  // A stirrup: merged into the row of the same stirrup (AddStirrupRow).
  virtual void AddStirrup(const GjylbRowValues& row) = 0;
  // Joints counted one per bar (TDjtjbList::Add).
  virtual void AddJoint(const JointValues& joint) = 0;
  // The node that takes the rows of one part of the component: a new node
  // below the group of that caption (found, or made).  A node without
  // parts takes them itself.
  virtual CalcNode& AddPartNode(const PartNodeInfo& part) {
    (void)part;
    return *this;
  }
};

// Adds to lists it does not own.
class ListCalcNode : public CalcNode {
 public:
  ListCalcNode(TGjylbList& rows, TDjtjbList& joints) : rows_(rows), joints_(joints) {}
  void AddBar(const GjylbRowValues& row) override { rows_.AddRow(row); }
  void AddStirrup(const GjylbRowValues& row) override { rows_.AddStirrupRow(row); }
  void AddJoint(const JointValues& j) override {
    joints_.Add(j.Gh, j.Djfs, j.Zj, j.Djlx, j.Djcd, j.DjMc, j.Gs, j.ZL);
  }

 private:
  TGjylbList& rows_;
  TDjtjbList& joints_;
};

}  // namespace vornak
