// Recording the trace of the saved rows, and its texts.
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

using From = RowTrace::From;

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

// Whether the record's input gives the name a value.
bool Entered(const TGjsjkItem* record, std::string_view name) {
  const auto* element = record ? dynamic_cast<const TCustomGjsjElement*>(&record->ZElement()) : nullptr;
  if (!element) return false;
  for (const std::string& line : element->Data().Lines()) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos && SameText(TrimBlanks(std::string_view(line).substr(0, eq)), name)) return true;
  }
  return false;
}

const TCustomTxSpaceItem* ItemOf(const TCustomMbSpace* space) {
  return space ? dynamic_cast<const TCustomTxSpaceItem*>(space->Owner()) : nullptr;
}

// The kind word and key of a library item's space ("钢筋图 001").
std::string SpaceName(const TCustomMbSpace& space, bool& figure) {
  const TCustomTxSpaceItem* item = ItemOf(&space);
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

const TBinProg* ProgramOf(THalComp& host) {
  THalRuner* runner = host.Runner();
  return runner ? runner->Program() : nullptr;
}

}  // namespace

int32_t CalcTrace::ScriptIndex(THalComp& host, const TCustomMbSpace* space, std::string_view name) {
  const void* key = space ? static_cast<const void*>(space) : static_cast<const void*>(&host);
  if (auto found = scriptIndex_.find(key); found != scriptIndex_.end()) return found->second;
  bool figure = false;
  std::string shown = space ? SpaceName(*space, figure) : std::string(name);
  scripts_.push_back({&host, space, std::move(shown), figure});
  const auto index = static_cast<int32_t>(scripts_.size() - 1);
  scriptIndex_.emplace(key, index);
  return index;
}

void CalcTrace::ScriptBegin(THalComp& host, const TCustomMbSpace* space, std::string_view name) {
  if (running_.empty()) {
    // A new top-level script: what earlier ones read is no longer asked for.
    reads_.clear();
    calls_.clear();
    stepsFrom_ = 0;
  }
  // A figure that ended before another script began is not the one a
  // saving routine means.
  hasFinished_ = false;
  running_.push_back({ScriptIndex(host, space, name), reads_.size(), calls_.size(), rows_.size()});
}

void CalcTrace::ScriptEnd() {
  if (running_.empty()) return;
  // A figure that saved its own bars (a stirrup figure) leaves none to save.
  if (scripts_[static_cast<size_t>(running_.back().script)].figure && rows_.size() == running_.back().firstRow) {
    finished_ = running_.back();
    finishedCalls_ = calls_.size();
    hasFinished_ = true;
  }
  running_.pop_back();
}

// The scripts' writes are told apart per component.
void CalcTrace::SetComponent(const TGjsjkItem* record) {
  if (record == record_) return;
  record_ = record;
  writers_.clear();
}

void CalcTrace::Read(TCustomGjsjElement& element, std::string_view name, const Variant& value,
                     const CalcEnvironment& env, const TGjCalcCs* list) {
  SetComponent(element.Record());
  const From from = !list                 ? From::NoValue
                    : list == &env.FigureCs ? From::FigureList
                    : list == &env.InputCs  ? From::InputList
                                            : From::WorkList;
  reads_.push_back({std::string(name), value, from});
}

void CalcTrace::Wrote(TCustomGjsjElement& element, std::string_view name) {
  SetComponent(element.Record());
  if (!running_.empty()) writers_[UpperCaseAscii(name)] = running_.back().script;
}

int32_t CalcTrace::Writer(std::string_view name) const {
  const auto found = writers_.find(UpperCaseAscii(name));
  return found == writers_.end() ? -1 : found->second;
}

RowTrace::Place CalcTrace::CallPlace(const Running& running) const {
  const TBinProg* program = ProgramOf(*scripts_[static_cast<size_t>(running.script)].host);
  return {running.script, program ? program->CallLine() : 0};
}

void CalcTrace::Routine(const NativeCall& call, uint64_t readsBefore) {
  CallEvent event;
  try {
    event.result = call.result.ToReal();
    if (call.argCount > 0) event.arg = call.Arg(0).ToReal();
  } catch (const std::exception&) {
    return;  // not a number: the script fails on it
  }
  event.name = call.method;
  event.readsBefore = readsBefore;
  event.readIndex = reads_.size();
  if (!running_.empty()) {
    event.place = CallPlace(running_.back());
    event.inFigure = scripts_[static_cast<size_t>(running_.back().script)].figure;
  }
  calls_.push_back(event);
}

// A name that is the script's own variable (I, J, K of a figure), with the
// value its run left.
bool CalcTrace::AddVariable(RowTrace& row, THalRuner* runner, const std::string& name) const {
  const TBinProg* program = runner ? runner->Program() : nullptr;
  if (!program) return false;
  for (const THalRuner::VariableSlot& variable : runner->Variables()) {
    if (SameText(variable.key, name)) {
      row.inputs.push_back({name, program->Slot(variable.slot), From::ScriptVariable, -1, -1});
      return true;
    }
  }
  return false;
}

// The names of the MakeInt argument of a line, read once per line.
const std::vector<std::string>& CalcTrace::FormulaNamesAt(const RowTrace::Place& place) {
  auto [at, added] = formulaNames_.try_emplace({place.script, place.line});
  if (added) {
    if (const std::optional<std::string> argument = MakeIntArgument(LineOf(place).text)) {
      at->second = FormulaNames(*argument);
    }
  }
  return at->second;
}

void CalcTrace::FillFigure(RowTrace& row, const Running& running, size_t calls) {
  row.figure = running.script;
  // The last MakeInt of the figure's run gave Dlcd.
  size_t made = calls;
  for (size_t i = calls; i-- > running.firstCall;) {
    if (SameText(calls_[i].name, "MakeInt")) {
      made = i;
      break;
    }
  }
  if (made == calls) return;
  const CallEvent& makeInt = calls_[made];
  row.madeInt = true;
  row.raw = makeInt.arg;
  row.rounded = makeInt.result;
  row.formula = makeInt.place;
  // A name's value when MakeInt was called: the script's variable, else the
  // routine's last result, else the parameter's last read.
  THalRuner* runner = scripts_[static_cast<size_t>(running.script)].host->Runner();
  for (const std::string& name : FormulaNamesAt(makeInt.place)) {
    if (AddVariable(row, runner, name)) continue;
    bool routine = false;
    for (size_t i = made; !routine && i-- > running.firstCall;) {
      if (!SameText(calls_[i].name, name)) continue;
      row.inputs.push_back({name, Variant(calls_[i].result), From::Routine, -1, -1});
      const auto at = static_cast<int32_t>(row.inputs.size() - 1);
      for (size_t r = calls_[i].readsBefore; r < calls_[i].readIndex && r < reads_.size(); ++r) {
        row.inputs.push_back({reads_[r].name, reads_[r].value, reads_[r].from, Writer(reads_[r].name), at});
      }
      routine = true;
    }
    if (routine) continue;
    RowTrace::Input input{name, Variant(), From::NoValue, -1, -1};
    for (size_t i = std::min(reads_.size(), makeInt.readIndex); i-- > running.firstRead;) {
      if (SameText(reads_[i].name, name)) {
        input = {name, reads_[i].value, reads_[i].from, Writer(name), -1};
        break;
      }
    }
    row.inputs.push_back(std::move(input));
  }
}

void CalcTrace::Saved(TCustomGjsjElement& element, const SavedBarNumbers& bar, bool kept) {
  const bool figureRunning = !running_.empty() && scripts_[static_cast<size_t>(running_.back().script)].figure;
  if (!kept) {
    hasFinished_ = false;
    if (!figureRunning) stepsFrom_ = calls_.size();
    return;
  }
  RowTrace row;
  row.record = element.Record();
  row.bar = bar;
  if (const CalcContext* context = CalcContext::Active()) {
    row.calcType = context->settings.CalcType;
    row.makeIntType = context->settings.MakeIntType;
    row.carryThreshold = context->carryThreshold;
  }
  if (figureRunning) {
    // A stirrup figure saves its bars while it runs.
    FillFigure(row, running_.back(), calls_.size());
  } else if (hasFinished_) {
    FillFigure(row, finished_, finishedCalls_);
    hasFinished_ = false;
  }
  if (!running_.empty()) row.saved = CallPlace(running_.back());
  for (size_t i = stepsFrom_; i < calls_.size(); ++i) {
    const CallEvent& call = calls_[i];
    if (call.inFigure) continue;
    const bool hasArgument = SameText(call.name, "MakeInt") || SameText(call.name, "CeilQzms");
    row.steps.push_back({call.name, call.arg, call.result, hasArgument, call.place});
  }
  stepsFrom_ = calls_.size();
  rows_.push_back(std::move(row));
}

// ---- the texts

// The script's line as its library item writes it: the generated script
// puts two lines where the item's parameter section is, then the item's
// lines after it, so the last lines of both correspond.
TracedLine CalcTrace::LineOf(const RowTrace::Place& place) const {
  if (place.script < 0) return {};
  const Script& script = scripts_[static_cast<size_t>(place.script)];
  TracedLine line{script.name, 0, {}};
  const std::vector<std::string>& generated = script.host->Script();
  if (place.line < 1 || static_cast<size_t>(place.line) > generated.size()) return line;
  line.text = std::string(TrimBlanks(generated[static_cast<size_t>(place.line) - 1]));
  line.line = place.line;
  if (script.space && place.line > 2) {
    const std::vector<std::string>& text = script.space->GjJsGs().Lines();
    const long at = static_cast<long>(text.size()) - static_cast<long>(generated.size()) + place.line;
    if (at >= 1 && static_cast<size_t>(at) <= text.size()) line.line = static_cast<int>(at);
  }
  return line;
}

std::string CalcTrace::SourceOf(const RowTrace& row, const RowTrace::Input& input) const {
  switch (input.from) {
    case From::NoValue: return std::string(kNoValue);
    case From::ScriptVariable: return std::string(kFromScript);
    case From::Routine: {
      // The routine's reads follow it.
      std::string inputs = "计算方式=" + std::to_string(row.calcType);
      const auto self = static_cast<int32_t>(&input - row.inputs.data());
      for (const RowTrace::Input& read : row.inputs) {
        if (read.routine == self) inputs += ", " + read.name + "=" + ValueText(read.value) + " " + SourceOf(row, read);
      }
      return std::string(kRoutine) + "(" + inputs + ")";
    }
    default: break;
  }
  if (input.writer >= 0) return scripts_[static_cast<size_t>(input.writer)].name;
  if (input.from == From::InputList) return std::string(kFromInput);
  if (input.from == From::FigureList) return std::string(Entered(row.record, input.name) ? kFromInput : kFromFigureDefault);
  return std::string(WorkListSource(input.name, row.record));
}

ResolvedRow CalcTrace::Resolve(const RowTrace& row) const {
  ResolvedRow resolved;
  resolved.figureKey = row.bar.gjtbh;
  if (row.figure >= 0) {
    const TCustomMbSpace* space = scripts_[static_cast<size_t>(row.figure)].space;
    if (const TCustomTxSpaceItem* item = ItemOf(space)) {
      resolved.figureKey = item->Number();
      const auto* figure = dynamic_cast<const TGjTkItem*>(item);
      resolved.figureCaption = figure && !figure->GjTSm().empty() ? figure->GjTSm() : space->Caption();
    }
  }
  resolved.formula = LineOf(row.formula);
  for (const RowTrace::Input& input : row.inputs) {
    if (input.routine >= 0) continue;
    const std::string value = input.from == From::NoValue ? "-" : ValueText(input.value);
    resolved.values.push_back({input.name, value, SourceOf(row, input)});
  }
  for (const RowTrace::Step& step : row.steps) {
    resolved.steps.push_back({LineOf(step.place), GbkToUtf8(step.routine),
                              step.hasArgument ? FloatToStr(step.argument) : "-", FloatToStr(step.result)});
  }
  resolved.saved = LineOf(row.saved);
  return resolved;
}

}  // namespace vornak
