// Recording the trace of the saved rows.
#include "calc/row_trace.h"

#include <algorithm>

#include "calc/calc_context.h"
#include "calc/gjsj_element.h"
#include "calc/row_formula.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "persist/text/float_text.h"
#include "persist/text/text_codec.h"
#include "project/gjsjk_item.h"
#include "script/fun_list.h"
#include "script/hal_comp.h"
#include "script/hal_runner.h"
#include "script/variant.h"

namespace vornak {

namespace {

// The words of the sources a value is shown with.
constexpr std::string_view kFromInput = "构件输入";
constexpr std::string_view kFromFigureDefault = "图形缺省值";
constexpr std::string_view kFromFloor = "楼层表";
constexpr std::string_view kFromClass = "构件类";
constexpr std::string_view kFromJointType = "接头类型";
constexpr std::string_view kFromComponent = "构件";
constexpr std::string_view kFromDefault = "缺省值";
constexpr std::string_view kNoValue = "无值";
constexpr std::string_view kFromScript = "脚本变量";
constexpr std::string_view kRoutine = "函数";

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

// The values InitParams puts into the work list before any script runs,
// by where it takes them (the others there are its defaults).
std::string_view WorkListSource(std::string_view name, const TGjsjkItem* record) {
  if (SameText(name, "Mgcd") || SameText(name, "Djcd") || SameText(name, "Cg") || StartsWithNoCase(name, "CMgcd") ||
      StartsWithNoCase(name, "CDjcd")) {
    return kFromFloor;
  }
  if (SameText(name, "Bhchd")) return record && record->Bhchd() != 0 ? kFromComponent : kFromClass;
  if (SameText(name, "GJJtMinZj") || SameText(name, "GJJtDjcd")) return kFromJointType;
  if (SameText(name, "Kzlx") || SameText(name, "XtGs") || SameText(name, "Gjtbh")) return kFromComponent;
  return kFromDefault;
}

bool Entered(const TCustomGjsjElement& element, std::string_view name) {
  for (const std::string& line : element.Data().Lines()) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos && SameText(TrimBlanks(std::string_view(line).substr(0, eq)), name)) return true;
  }
  return false;
}

// The kind word and key of a library item's space ("钢筋图 001").
std::string SpaceName(const TCustomMbSpace& space, bool& figure) {
  const auto* item = dynamic_cast<const TCustomTxSpaceItem*>(space.Owner());
  figure = dynamic_cast<const TGjTkItem*>(item) || dynamic_cast<const TGgtkItem*>(item);
  if (!item) return space.Caption();
  if (dynamic_cast<const TGjTkItem*>(item)) return "钢筋图 " + item->Number();
  if (dynamic_cast<const TGgtkItem*>(item)) return "箍筋图 " + item->Number();
  return "组件图 " + item->Number();
}

std::string ValueText(const Variant& value) {
  if (value.IsString()) return value.ToUtf8();
  try {
    return FloatToStr(value.ToReal());
  } catch (const std::exception&) {
    return value.ToUtf8();
  }
}

}  // namespace

void CalcTrace::ScriptBegin(THalComp& host, const TCustomMbSpace* space, std::string_view name) {
  if (running_.empty()) {
    // A new top-level script: what earlier ones read is no longer asked for.
    reads_.clear();
    calls_.clear();
    hasFinished_ = false;
    stepsFrom_ = 0;
  }
  bool figure = false;
  std::string shown = space ? SpaceName(*space, figure) : std::string(name);
  running_.push_back({&host, space, std::move(shown), figure, reads_.size(), calls_.size()});
}

void CalcTrace::ScriptEnd() {
  if (running_.empty()) return;
  const Running& script = running_.back();
  if (script.figure) {
    finished_ = {script, calls_.size(), Locals(script)};
    hasFinished_ = true;
  }
  running_.pop_back();
}

void CalcTrace::Read(TCustomGjsjElement& element, std::string_view name, const Variant& value,
                     const CalcEnvironment& env, const TGjCalcCs* list) {
  SetComponent(element.Record());
  reads_.push_back({std::string(name), ValueText(value), SourceOf(element, name, env, list)});
}

// The scripts' writes are told apart per component.
void CalcTrace::SetComponent(const TGjsjkItem* record) {
  if (record == record_) return;
  record_ = record;
  writers_.clear();
}

void CalcTrace::Wrote(TCustomGjsjElement& element, std::string_view name) {
  SetComponent(element.Record());
  if (running_.empty()) return;
  writers_[UpperCaseAscii(name)] = running_.back().name;
}

std::string CalcTrace::SourceOf(TCustomGjsjElement& element, std::string_view name, const CalcEnvironment& env,
                                const TGjCalcCs* list) const {
  if (!list) return std::string(kNoValue);
  if (auto writer = writers_.find(UpperCaseAscii(name)); writer != writers_.end()) return writer->second;
  if (list == &env.InputCs) return std::string(kFromInput);
  if (list == &env.FigureCs) return std::string(Entered(element, name) ? kFromInput : kFromFigureDefault);
  return std::string(WorkListSource(name, element.Record()));
}

void CalcTrace::Routine(const NativeCall& call, uint64_t readsBefore) {
  CallEvent event;
  event.readIndex = reads_.size();
  event.shown = GbkToUtf8(call.method);
  event.name = UpperCaseAscii(event.shown);
  try {
    event.result = call.result.ToReal();
    if (call.argCount > 0) event.arg = call.Arg(0).ToReal();
  } catch (const std::exception&) {
    return;  // not a number: the script fails on it
  }
  event.value = FloatToStr(event.result);
  std::string inputs;
  if (const CalcContext* context = CalcContext::Active()) {
    inputs = "计算方式=" + std::to_string(context->settings.CalcType);
  }
  for (size_t i = readsBefore; i < reads_.size(); ++i) {
    if (!inputs.empty()) inputs += ", ";
    inputs += reads_[i].name + "=" + reads_[i].value + " " + reads_[i].source;
  }
  event.source = std::string(kRoutine) + (inputs.empty() ? "" : "(" + inputs + ")");
  if (!running_.empty()) {
    THalRuner* runner = running_.back().host->Runner();
    const TBinProg* program = runner ? runner->Program() : nullptr;
    event.line = LineOf(running_.back(), program ? program->CallLine() : 0);
    event.inFigure = running_.back().figure;
  }
  calls_.push_back(std::move(event));
}

// The script's line as its library item writes it: the generated script
// puts two lines where the item's parameter section is, then the item's
// lines after it, so the last lines of both correspond.
TracedLine CalcTrace::LineOf(const Running& script, int scriptLine) const {
  TracedLine line{script.name, 0, {}};
  const std::vector<std::string>& generated = script.host->Script();
  if (scriptLine < 1 || static_cast<size_t>(scriptLine) > generated.size()) return line;
  line.text = std::string(TrimBlanks(generated[static_cast<size_t>(scriptLine) - 1]));
  line.line = scriptLine;
  if (script.space && scriptLine > 2) {
    const std::vector<std::string>& text = script.space->GjJsGs().Lines();
    const long at = static_cast<long>(text.size()) - static_cast<long>(generated.size()) + scriptLine;
    if (at >= 1 && static_cast<size_t>(at) <= text.size()) line.line = static_cast<int>(at);
  }
  return line;
}

// The script's own variables (I, J, K of a figure) as its run left them.
std::vector<TracedValue> CalcTrace::Locals(const Running& script) const {
  std::vector<TracedValue> locals;
  THalRuner* runner = script.host->Runner();
  const TBinProg* program = runner ? runner->Program() : nullptr;
  if (!program) return locals;
  for (const THalRuner::VariableSlot& v : runner->Variables()) {
    locals.push_back({GbkToUtf8(v.key), ValueText(program->Slot(v.slot)), std::string(kFromScript)});
  }
  return locals;
}

void CalcTrace::FillFigure(RowTrace& row, const Running& script, size_t calls,
                           const std::vector<TracedValue>& locals) const {
  row.figureKey = row.bar.gjtbh;
  if (const auto* item = script.space ? dynamic_cast<const TCustomTxSpaceItem*>(script.space->Owner()) : nullptr) {
    row.figureKey = item->Number();
    const auto* figure = dynamic_cast<const TGjTkItem*>(item);
    row.figureCaption = figure && !figure->GjTSm().empty() ? figure->GjTSm() : script.space->Caption();
  }
  // The last MakeInt of the figure's run gave Dlcd.
  size_t made = calls;
  for (size_t i = calls; i-- > script.firstCall;) {
    if (calls_[i].name == "MAKEINT") {
      made = i;
      break;
    }
  }
  if (made == calls) return;
  const CallEvent& makeInt = calls_[made];
  row.madeInt = true;
  row.raw = makeInt.arg;
  row.rounded = makeInt.result;
  row.formula = makeInt.line;
  const std::optional<std::string> argument = MakeIntArgument(row.formula.text);
  if (!argument) return;
  // A name's value when MakeInt was called: the script's variable, else the
  // routine's last result, else the parameter's last read.
  for (const std::string& name : FormulaNames(*argument)) {
    TracedValue value{name, {}, std::string(kNoValue)};
    bool found = false;
    for (const TracedValue& local : locals) {
      if (SameText(local.name, name)) {
        value = {name, local.value, local.source};
        found = true;
      }
    }
    const std::string upper = UpperCaseAscii(name);
    for (size_t i = made; !found && i-- > script.firstCall;) {
      if (calls_[i].name == upper) {
        value = {name, calls_[i].value, calls_[i].source};
        found = true;
      }
    }
    for (size_t i = std::min(reads_.size(), makeInt.readIndex); !found && i-- > script.firstRead;) {
      if (SameText(reads_[i].name, name)) {
        value = {name, reads_[i].value, reads_[i].source};
        found = true;
      }
    }
    row.values.push_back(std::move(value));
  }
}

void CalcTrace::Saved(TCustomGjsjElement& element, const SavedBarNumbers& bar) {
  RowTrace row;
  row.record = element.Record();
  row.bar = bar;
  if (const CalcContext* context = CalcContext::Active()) {
    row.makeIntType = context->settings.MakeIntType;
    row.carryThreshold = context->carryThreshold;
  }
  if (!running_.empty() && running_.back().figure) {
    // A stirrup figure saves its bars while it runs.
    FillFigure(row, running_.back(), calls_.size(), Locals(running_.back()));
  } else if (hasFinished_) {
    FillFigure(row, finished_.script, finished_.lastCall, finished_.locals);
    hasFinished_ = false;
  }
  if (!running_.empty()) {
    const Running& script = running_.back();
    THalRuner* runner = script.host->Runner();
    const TBinProg* program = runner ? runner->Program() : nullptr;
    row.saved = LineOf(script, program ? program->CallLine() : 0);
  }
  for (size_t i = stepsFrom_; i < calls_.size(); ++i) {
    const CallEvent& call = calls_[i];
    if (call.inFigure) continue;
    const bool hasArgument = call.name == "MAKEINT" || call.name == "CEILQZMS";
    row.steps.push_back({call.line, call.shown, hasArgument ? FloatToStr(call.arg) : "-", call.value});
  }
  stepsFrom_ = calls_.size();
  rows_.push_back(std::move(row));
}

}  // namespace vornak
