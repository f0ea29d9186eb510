// Component records made from the new-component dialog's confirmed values,
// including the beam panel's layouts (beam_layout.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/beam_layout.h"

namespace vornak {

class TGjsjkItem;

// The dialog's values, each in a field of its own (a component number is
// never packed with its numbers into one text).
struct NewRecordValues {
  std::string csh;          // 层号: a floor number or its tree key ("0000001")
  std::string fxgcdh;       // 分项号: a class code or its tree key
  std::string gjbh;         // 构件编号: not empty, without ","
  int32_t xtgs = 1;         // 个数: at least 1
  int32_t bhchd = 0;        // 保护层, mm; 0 = the class's
  int32_t djlx = 0;         // 接头; 0 = the class's
  int32_t kzLx = 0;         // 抗震
  std::string kind;         // "kind:template"
  std::string description;  // the dialog's description (Srsm of kind 0)
};

// The kind of the beam panel in the dialog's terms.
inline constexpr int32_t kBeamPanelKind = 3;

// Fills record from the values; the beam kind with the beam panel's values
// becomes the record of LayOutBeam (its spans go to the element when the
// element keeps spans).  A value the record refuses throws Error naming the
// field (层号, 分项号, 构件编号, 个数, 类型) or the beam panel's fault,
// before anything of the record changed.
void FillRecordFromDialog(TGjsjkItem& record, const NewRecordValues& values,
                          const BeamLayoutValues* beam = nullptr);

}  // namespace vornak
