// Completing a calculated component: what the figures saved becomes the
// component's rows in its floor, class and number, counted for the floor's
// repeats, with loss factors, bar statistics, joint names, quota rows and
// weight alarms; the element keeps a copy of the results.
#pragma once

#include <cstdint>
#include <string>

#include "persist/text/extended.h"

namespace vornak {

class CalcContext;
class TCustomGjNodeItem;
class TCustomGjsjElement;
class TGjCustomProject;
class TGjsjkItem;

// What a component takes from the project's tables.  Missing entries leave
// the defaults: repeat count 1, no quota code, no joint name, no threshold.
struct ComponentSetting {
  int32_t Xtcs = 1;          // 相同层数 floor repeat count
  std::string classDedh;     // the class's quota code
  std::string className;     // the class's name
  int32_t jointType = 0;     // the component's joint type, else its class's
  std::string jointName;     // that type's name
  std::string jointDedh;     // that type's quota code
  Extended jointThreshold = 0;  // bars thinner than this (mm) get no type name

  static ComponentSetting Of(const TGjsjkItem& record, const TGjCustomProject* project);
};

// The name of a joint by its splice length (multiples of d) when its type
// gives none: below 5 welded under pressure, 5 to 10 welded, above lapped.
std::string JointNameByLength(int32_t djcd, int32_t regionalVariant);

// Completes the node of record after its element calculated into it (steps
// on the node's lists, its total weight and the context's alarms), then
// copies the four lists into the element.  A node with part nodes (a
// graphic slab) completes each part and gathers its lists from them; with
// the project's 板钢筋表合并方式 0 its cutting list is then averaged.
void CompleteComponent(TCustomGjNodeItem& node, TGjsjkItem& record, TCustomGjsjElement& element,
                       CalcContext& context);

}  // namespace vornak
