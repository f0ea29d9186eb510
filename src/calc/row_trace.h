// CalcTrace: what a calculation did for each cutting-list row it saved, so
// that a row can say why it has its length.  Recorded only while a trace is
// active (CalcTraceScope); otherwise every event costs the test of one
// pointer.
//
// Events, each from where the calculation knows it:
//   ScriptBegin/End  a template, figure or the common parameters run
//   Read             a parameter read, with the list it was found in
//   Wrote            a parameter written by a script
//   Routine          a calculation routine returned (MakeInt, WGCD, CMgcd...)
//   Saved            SaveBar/SaveStirrup made a row
// At Saved the trace keeps a RowTrace: the figure and the line whose MakeInt
// gave Dlcd, the values of the names in that line, the routines the calling
// script ran for the row, the splices added and the script line that saved.
// Values are kept as the calculation had them; Resolve turns a RowTrace
// into texts (values, their sources, script lines) when it is explained, so
// that recording stays cheap.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "persist/text/extended.h"
#include "script/variant.h"

namespace vornak {

class TCustomGjsjElement;
class TCustomMbSpace;
class TGjCalcCs;
class TGjsjkItem;
class THalComp;
class THalRuner;
struct CalcEnvironment;
struct NativeCall;

// A name that went into a row: its value as text and where it came from.
struct TracedValue {
  std::string name;
  std::string value;
  std::string source;
};

// A line of a script: the library item ("钢筋图 001"), the line in the
// item's text as the library writes it (1-based; 0: not known) and its text.
struct TracedLine {
  std::string script;
  int line = 0;
  std::string text;
};

// What the saving routine read and added: the row's own numbers.
struct SavedBarNumbers {
  bool stirrup = false;
  std::string gjtbh;
  int32_t gh = 0;
  Extended d = 0;
  std::string bz;
  int64_t dlcd = 0;     // Round(Dlcd) as read
  int64_t stock = 0;    // stock bar length TcDj (0: no splices counted)
  int64_t usable = 0;   // of a stock bar, after a splice (bars only)
  int64_t perBar = 0;   // splices per bar
  int64_t c = 0;        // splice length in d
  int64_t added = 0;    // Trunc(perBar c d)
  int64_t length = 0;   // the cut length saved
};

// A row as the calculation recorded it.
struct RowTrace {
  // Where a value was found.
  enum class From : uint8_t { NoValue, FigureList, InputList, WorkList, ScriptVariable, Routine };
  struct Input {
    std::string name;
    Variant value;
    From from = From::NoValue;
    int32_t writer = -1;  // the script that wrote it, or -1
    int32_t routine = -1;  // the input of the routine input at this index, or -1
  };
  struct Place {
    int32_t script = -1;  // index of the trace's scripts, -1: none
    int line = 0;         // in the script as compiled
  };
  struct Step {
    std::string_view routine;  // the routine table's name
    double argument = 0;
    double result = 0;
    bool hasArgument = false;
    Place place;
  };

  const TGjsjkItem* record = nullptr;
  SavedBarNumbers bar;
  int32_t figure = -1;    // the figure's script, -1: saved without one
  Place formula;          // the line whose MakeInt gave Dlcd
  bool madeInt = false;
  double raw = 0;         // MakeInt's argument
  double rounded = 0;     // and its result
  int32_t calcType = 0;     // the project's calculation method
  int32_t makeIntType = 0;  // the project's rounding (0 half up, else carry)
  Extended carryThreshold = 0;
  std::vector<Input> inputs;  // the formula's names, then the routines' reads
  std::vector<Step> steps;    // the calling script's routines for the row
  Place saved;            // the line that saved the row
};

// A RowTrace in texts.
struct ResolvedRow {
  std::string figureKey;
  std::string figureCaption;
  TracedLine formula;
  std::vector<TracedValue> values;
  struct Step {
    TracedLine line;
    std::string routine;
    std::string argument;  // "-": none
    std::string result;
  };
  std::vector<Step> steps;
  TracedLine saved;
};

class CalcTrace {
 public:
  CalcTrace() = default;
  CalcTrace(const CalcTrace&) = delete;
  CalcTrace& operator=(const CalcTrace&) = delete;

  // The trace being recorded, or null (the calculation's one test).
  static CalcTrace* Active() { return active_; }

  // space: the library item's space, null for another script.
  void ScriptBegin(THalComp& host, const TCustomMbSpace* space, std::string_view name);
  void ScriptEnd();
  void Read(TCustomGjsjElement& element, std::string_view name, const Variant& value, const CalcEnvironment& env,
            const TGjCalcCs* list);
  void Wrote(TCustomGjsjElement& element, std::string_view name);
  // readsBefore: ReadCount() before the routine ran.
  void Routine(const NativeCall& call, uint64_t readsBefore);
  // kept: a row was made (false: the bar was refused, and nothing that
  // came before it is meant by the next one).
  void Saved(TCustomGjsjElement& element, const SavedBarNumbers& bar, bool kept);

  uint64_t ReadCount() const { return reads_.size(); }
  // The rows saved, in the order saved.
  const std::vector<RowTrace>& Rows() const { return rows_; }
  // The texts of a row of Rows(), while the libraries that ran stay.
  ResolvedRow Resolve(const RowTrace& row) const;

 private:
  friend class CalcTraceScope;
  static inline CalcTrace* active_ = nullptr;

  struct Script {
    THalComp* host;
    const TCustomMbSpace* space;
    std::string name;  // "钢筋图 001", "组件图 KZ", ...
    bool figure;       // a rebar or stirrup figure
  };
  struct Running {
    int32_t script;
    size_t firstRead;  // reads_ index when it began
    size_t firstCall;  // calls_ index when it began
    size_t firstRow;   // rows_ when it began
  };
  struct ReadEvent {
    std::string name;
    Variant value;
    RowTrace::From from;
  };
  struct CallEvent {
    std::string_view name;
    double arg = 0;
    double result = 0;
    size_t readsBefore = 0;  // reads_ when it was called
    size_t readIndex = 0;    // and when it returned
    RowTrace::Place place;
    bool inFigure = false;
  };

  int32_t ScriptIndex(THalComp& host, const TCustomMbSpace* space, std::string_view name);
  RowTrace::Place CallPlace(const Running& running) const;
  void SetComponent(const TGjsjkItem* record);
  int32_t Writer(std::string_view name) const;
  bool AddVariable(RowTrace& row, THalRuner* runner, const std::string& name) const;
  const std::vector<std::string>& FormulaNamesAt(const RowTrace::Place& place);
  void FillFigure(RowTrace& row, const Running& running, size_t calls);
  TracedLine LineOf(const RowTrace::Place& place) const;
  std::string SourceOf(const RowTrace& row, const RowTrace::Input& input) const;

  std::vector<Script> scripts_;
  std::unordered_map<const void*, int32_t> scriptIndex_;  // by space, else host
  std::vector<Running> running_;
  std::vector<ReadEvent> reads_;
  std::vector<CallEvent> calls_;
  std::unordered_map<std::string, int32_t> writers_;  // upper-case name -> script that last wrote it
  const TGjsjkItem* record_ = nullptr;  // the component whose writers_ these are
  bool hasFinished_ = false;
  Running finished_{};  // a figure that ended and has not saved its bar
  size_t finishedCalls_ = 0;
  size_t stepsFrom_ = 0;  // calls_ index after the last saved row
  std::map<std::pair<int32_t, int>, std::vector<std::string>> formulaNames_;
  std::vector<RowTrace> rows_;
};

// Makes a trace active for a scope.
class CalcTraceScope {
 public:
  explicit CalcTraceScope(CalcTrace& trace) : previous_(CalcTrace::active_) { CalcTrace::active_ = &trace; }
  ~CalcTraceScope() { CalcTrace::active_ = previous_; }
  CalcTraceScope(const CalcTraceScope&) = delete;
  CalcTraceScope& operator=(const CalcTraceScope&) = delete;

 private:
  CalcTrace* previous_;
};

}  // namespace vornak
