// The calculation's process-wide state, all of it in one place:
//   - the element-kind registry, filled once at start-up
//     (GjFunctionLibrary, gj_function_library.h);
//   - the script routines in the script engine's native function table,
//     registered once at start-up (calc_routines.h);
//   - the alarm limits read from "sysdata.ini" at start-up (below);
//   - the report-format switches of the cutting list and the regional
//     variant of texts and quota codes (below);
//   - the active calculation context: null between runs; a run's settings,
//     alarms, current element and cancel request live in it
//     (calc_context.h);
//   - the compiled script of the projects' common parameters, kept while
//     its text is unchanged (script_runs.h).
// Everything is used on one thread.
#pragma once

#include "calc/calc_context.h"

namespace vornak {

// The alarm limits in force; runs copy them when they start.
const AlarmLimits& ConfiguredAlarmLimits();
void SetConfiguredAlarmLimits(const AlarmLimits& limits);

// The report-format switches (分层, 分项, 分构件, 备注, 总长度, 搭接头 of the
// system settings dialog); all on at start-up.  The first four decide which
// identity fields keep cutting-list rows apart when rows merge.
struct ReportFormatSwitches {
  bool byFloor = true;      // 分层
  bool byClass = true;      // 分项
  bool byComponent = true;  // 分构件
  bool byRemark = true;     // 备注
  bool totalLength = true;  // 总长度 (read by the report tables)
  bool joints = true;       // 搭接头 (read by the report tables)
};
ReportFormatSwitches& FormatSwitches();

// The regional variant (0 unless set): selects variant texts of joints and
// how quota codes without "-" sort.
int32_t RegionalVariant();
void SetRegionalVariant(int32_t variant);

// The settings in force: the active run's, else those of the current
// project, else the defaults.
CalcSettings CurrentCalcSettings();

}  // namespace vornak
