// ComponentInfo: what "定义数据项参数" states about a component record
// before it becomes one: floor, class, number, count, cover, splice type,
// seismic type, description, kind and figure, and the beam panel's layout.
#pragma once

#include <cstdint>
#include <string>

#include "project/beam_layout.h"

namespace vornak {

// The beam panel: how many spans, cantilevers at the ends and how high they
// stand, secondary beams; laid out into spans by LayOutBeam.
using BeamPanelValues = BeamLayoutValues;

struct ComponentInfo {
  int32_t csh = 0;          // 层号 floor number
  int32_t fxgcdh = 0;       // 分项号 class code
  std::string gjbh;         // 构件编号 component number (never holds ",")
  int32_t xtgs = 1;         // 相同构件数 count of identical components, >= 1
  int32_t bhchd = 0;        // 保护层厚度 cover, mm; 0 = the class's
  int32_t djlx = 0;         // 接头类型 splice type; 0 = the class's
  int32_t kzlx = 0;         // 0 抗震 seismic, 1 普通 ordinary, 2 抗扭 torsion
  int32_t kind = 0;         // the input kind (Lx in the dialog's terms)
  std::string templateId;   // the chosen figure's or template's key
  std::string srsm;         // 数据说明 description
  BeamPanelValues beam;
  bool operator==(const ComponentInfo&) const = default;
};

}  // namespace vornak
