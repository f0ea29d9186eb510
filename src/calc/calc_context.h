// CalcContext: everything a calculation run shares while it runs, in one
// object that the run sets up and tears down: the settings copied from the
// project, the alarm limits, the carry threshold of MakeInt, the component
// being calculated with its alarm bits, the alarm list, the cancel request,
// and the figures' declared parameters read during the run.
//
// One run at a time, on one thread.  A run makes its context active with a
// CalcRunScope; the routines that scripts call act on the active context's
// current element and do nothing without one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/beam_run_state.h"
#include "calc/run_memo.h"
#include "persist/text/errors.h"
#include "persist/text/extended.h"

namespace vornak {

// The user cancelled the run ("计算已取消"); the run ends at once.
class ECalcCancelled : public Error {
 public:
  using Error::Error;
};

// A component went past a bound of the calculation (the bars it may save);
// the component ends with an alarm and keeps no half results.
class ECalcLimit : public Error {
 public:
  using Error::Error;
};

class IniFile;
class TCustomGjsjElement;
class TCustomMbSpace;
class TGjCustomProject;
class TGjsjkItem;
class TSysIniData;

// The settings of the project's system data that a run copies (系统参数).
struct CalcSettings {
  int32_t CalcType = 0;      // 计算方式: 0 geometric (JH... parameters), else cutting (DL...)
  int32_t MakeIntType = 0;   // 小数取整方式: 0 round half up, else carry from WSJWXS
  bool GjTjType = true;      // 箍筋分开统计: stirrups counted apart in the statistics
  int32_t PFLFjCsType = 0;   // 平法梁负筋长度参数
  int32_t PFLDjTcType = 0;   // 平法梁底筋连通
  int32_t JlqJjJsType = 0;   // 剪力墙水平筋扣加筋
  int32_t BanJmgJsType = 0;  // 板筋深入梁内长度计算

  static CalcSettings Of(const TSysIniData& data);
};

// The alarm limits (报警参数 of "sysdata.ini").
struct AlarmLimits {
  Extended maxParameter = 50000;  // 最大参数值
  Extended maxGrade = 6;          // 最大钢号
  Extended maxDiameter = 30;      // 最大直径, mm
  Extended maxSpacing = 600;      // 最大间距, mm
  Extended maxWeight = 10000;     // 最大重量, kg per component
  Extended minWeight = 10;        // 最小重量, kg per component

  // The values of the section; absent or unreadable keys keep theirs.
  void Read(const IniFile& ini);
};

// One line of the alarm list: its text and the component it is about (not
// owned; the list is cleared at the start of every run).
struct AlarmLine {
  std::string text;
  const TGjsjkItem* record = nullptr;
};

class CalcContext {
 public:
  // Settings from the project's system data (defaults without a project),
  // alarm limits from ConfiguredAlarmLimits().
  explicit CalcContext(const TGjCustomProject* project);
  CalcContext(const CalcContext&) = delete;
  CalcContext& operator=(const CalcContext&) = delete;

  // The context of the run in progress, or null.
  static CalcContext* Active();

  CalcSettings settings;
  AlarmLimits limits;
  Extended carryThreshold = 0.1;  // MakeInt's carry threshold, from WSJWXS
  // The element whose Calculate runs (not owned); null between components.
  TCustomGjsjElement* currentElement = nullptr;
  uint16_t alarmFlags = 0;        // the alarm bits of the current component
  uint64_t savedBars = 0;         // bars and stirrups the component saved
  // The stamps of the figure and entered values last found below the
  // parameter limit (TGjCalcCs::Stamp).
  uint64_t belowParameterLimit[2] = {0, 0};
  // The last parameter read whose value is a text where a number was
  // expected: a script error about a text that is not a number names it.
  std::string lastTextName;
  std::string lastTextValue;
  std::vector<AlarmLine> alarms;  // the alarm list of the run
  // Asked between components and by the routines that save bars and run
  // scripts: true cancels the run.
  std::function<bool()> cancelled;
  // Loop turns and routine calls one script run may take before it ends the
  // component with an alarm (a component takes a few thousand).
  static constexpr uint64_t kDefaultScriptSteps = 10'000'000;
  uint64_t maxScriptSteps = kDefaultScriptSteps;

  // The beam state of the component being calculated (spans, through
  // bars, the flat-method beam).
  BeamRunState beam;

  // A template being edited that stands in for the library item of its
  // key while it is previewed ("察看钢筋"); not owned, null: none.
  enum class StandInKind : uint8_t { Figure, Template, StirrupFigure };
  struct StandIn {
    TCustomMbSpace* space = nullptr;
    StandInKind kind = StandInKind::Figure;
    std::string key;
  } standIn;

  // A new component: its alarm bits, its count of saved bars and the beam
  // state are cleared.
  void BeginComponent();
  // Adds an alarm line of the component being calculated (the record of
  // the current element).
  void AddCurrentAlarm(std::string_view text);
  // Counts a saved bar of the component; ECalcLimit past kMaxSavedBars.
  void CountSavedBar();
  // Adds the line of record: its number, its remark, then text.  The same
  // text is added once per component.
  void AddAlarm(const TGjsjkItem* record, std::string_view text);
  // Adds the line of the alarm bits set, when any is.
  void AddFlagAlarms(const TGjsjkItem* record);
  // Throws ECalcCancelled when the cancel request says so.
  void CheckCancelled() const;

  // The look-ups the run repeats, answered once (Remembered()): only in a
  // whole run, during which nothing edits the libraries or the system data.
  RunMemo memo;
  bool rememberLookups = false;
  // The context of the run in progress when it keeps its look-ups, or null.
  static CalcContext* Remembering() {
    CalcContext* context = Active();
    return context && context->rememberLookups ? context : nullptr;
  }

  // The declared parameter lines of a figure's text (name=value, or the
  // default when the value is empty), read once per run and text.
  const std::vector<std::string>& DeclaredParameters(const TCustomMbSpace& space);

  // Scripts run inside scripts (a figure inside a template): at most
  // kMaxScriptDepth at once.
  static constexpr int kMaxScriptDepth = 32;
  int scriptDepth = 0;

  // The element whose environment the last calculation left (not owned).
  // The next element takes that environment over, so a run keeps one.
  TCustomGjsjElement* lastCalculated = nullptr;

 private:
  friend class CalcRunScope;
  CalcContext* previous_ = nullptr;
  size_t componentAlarms_ = 0;  // the first alarm line of the current component
  struct Declared {
    std::vector<std::string> text;
    std::vector<std::string> lines;
  };
  std::map<const TCustomMbSpace*, Declared> declared_;
};

// Makes a context active for a scope; the previous one comes back after.
class CalcRunScope {
 public:
  explicit CalcRunScope(CalcContext& context);
  ~CalcRunScope();
  CalcRunScope(const CalcRunScope&) = delete;
  CalcRunScope& operator=(const CalcRunScope&) = delete;

 private:
  CalcContext& context_;
};

// The text of the alarm bits in flags, in their fixed order.
std::string AlarmBitsText(uint16_t flags);

}  // namespace vornak
