// The dialogs of the slab sheet's drawing tools as plain values: the tool
// fills a value struct with its presets and hands it to the installed
// SlabDialogs, which lets the user edit it (the desktop shows its Qt dialog)
// and answers OK or Cancel.  Without an installed one the tools run
// headless: every dialog answers OK with its presets.
#pragma once

#include <string>
#include <vector>

#include "slab/pj_rect_ban.h"

namespace vornak {

// "定义负筋参数".
struct NegativeBarValues {
  std::vector<std::string> slabCaptions;  // "板编号" drop-down
  std::vector<std::string> barData;       // the project's common bar data
  std::string BBh;                        // 板编号
  std::string FjGhZj;                     // 负筋数据
  std::string FbjGhZj;                    // 分布筋数据
  std::string GLength = "1000";           // 负筋长度 (as typed)
  std::string WzZ = "0";                  // 左端弯折
  std::string WzY = "0";                  // 右端弯折
  std::string Caption;                    // 钢筋说明
};

// "定义板筋参数" of a bottom or top bar.
struct SlabBarValues {
  std::vector<std::string> slabCaptions;
  std::vector<std::string> barData;
  std::string BBh;      // 板编号
  std::string GhZj;     // 钢筋数据
  int32_t DPjLx = 0;    // 分布形式: 0 "等间距", 1 "等角度"
  std::string Caption;  // 钢筋说明
};

// "定义板筋参数" of a rectangular slab: its number and reinforcement.
struct RectSlabValues {
  std::vector<std::string> barData;
  std::string Caption;  // 板编号
  Extended BThick = 120;
  std::string FbjGhZj;
  SlabDirectionBars X;
  SlabDirectionBars Y;
};

class SlabDialogs {
 public:
  virtual ~SlabDialogs() = default;
  // Each edits the values in place; true only for OK.
  virtual bool EditNegativeBar(NegativeBarValues& values) = 0;
  virtual bool EditSlabBar(SlabBarValues& values) = 0;
  virtual bool EditRectSlab(RectSlabValues& values) = 0;
};

// The installed dialogs, or the headless ones (OK, values unchanged).
SlabDialogs& CurrentSlabDialogs();
// Installs dialogs (not owned) or, with nullptr, the headless ones again.
void SetCurrentSlabDialogs(SlabDialogs* dialogs);

// Installs dialogs for a scope and puts the previous ones back.
class SlabDialogsScope {
 public:
  explicit SlabDialogsScope(SlabDialogs& dialogs);
  ~SlabDialogsScope();
  SlabDialogsScope(const SlabDialogsScope&) = delete;
  SlabDialogsScope& operator=(const SlabDialogsScope&) = delete;

 private:
  SlabDialogs* previous_;
};

// The project's common bar data ("CyGhZj") the bar-data fields offer; the
// desktop sets it when a project is loaded, empty without one.
const std::vector<std::string>& CommonBarData();
void SetCommonBarData(std::vector<std::string> lines);

}  // namespace vornak
