// Component records made from the new-component dialog's confirmed values,
// including the beam wizard's outcomes (single span, lone cantilever,
// several spans, single span with secondary beam).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// What the beam wizard confirmed.
struct BeamWizardValues {
  int spanCount = 1;             // 跨数 number of spans between supports
  bool leftCantilever = false;   // 左悬臂 cantilever at the left end
  bool rightCantilever = false;  // 右悬臂 cantilever at the right end
  char cantileverType = 'A';     // 悬臂类型 'A', 'B' or 'C'
  bool secondaryBeam = false;    // 次梁及腰筋 secondary beam with waist bars
  bool leftEndBend = true;       // BZdWz: the left end bends
  bool rightEndBend = true;      // BYdWz: the right end bends
};

// One span item of a beam record.
struct BeamSpanItem {
  std::string name;  // "n:" + 左边跨 / 中跨 / 右边跨 / a cantilever template ...
  bool bendLeft = true;
  bool bendRight = true;
};

// The beam record the wizard's values give.
struct BeamRecordPlan {
  int32_t lx = 2;
  std::string templateId;
  std::string srsm;
  std::vector<BeamSpanItem> spans;
};

// The kind of the beam wizard in the dialog's terms.
inline constexpr int32_t kBeamWizardKind = 3;

// pflIniType: the project's beam standard (2 = the "03" cantilevers).
BeamRecordPlan PlanBeamRecord(const BeamWizardValues& wizard, int32_t pflIniType);

// Fills record from the values; the beam kind with wizard values becomes a
// beam record (its spans go to the element when the element keeps spans).
// A value the record refuses throws Error naming the field (层号, 分项号,
// 构件编号, 个数, 类型), before anything of the record changed.
void FillRecordFromDialog(TGjsjkItem& record, const NewRecordValues& values,
                          const BeamWizardValues* wizard = nullptr);

}  // namespace vornak
