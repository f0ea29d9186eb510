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
// gave Dlcd, the values of the names in that line with their sources, the
// rounding, the splice lengths added, and the script line that saved.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "persist/text/extended.h"

namespace vornak {

class TCustomGjsjElement;
class TCustomMbSpace;
class TGjCalcCs;
class TGjsjkItem;
class THalComp;
class Variant;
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

struct RowTrace {
  const TGjsjkItem* record = nullptr;
  SavedBarNumbers bar;
  std::string figureKey;      // empty: saved without a figure's script
  std::string figureCaption;
  TracedLine formula;         // the line whose MakeInt gave Dlcd
  std::vector<TracedValue> values;  // the names of the formula
  bool madeInt = false;       // MakeInt gave Dlcd
  Extended raw = 0;           // MakeInt's argument
  Extended rounded = 0;       // and its result
  int32_t makeIntType = 0;    // the project's rounding (0 half up, else carry)
  Extended carryThreshold = 0;
  TracedLine saved;           // the line that saved the row
  // The routines the calling scripts ran for this row (anchorages, laps,
  // roundings of the figure's values), since the row saved before it.
  struct Step {
    TracedLine line;
    std::string routine;
    std::string argument;  // "-": none
    std::string result;
  };
  std::vector<Step> steps;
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
  void Saved(TCustomGjsjElement& element, const SavedBarNumbers& bar);

  uint64_t ReadCount() const { return reads_.size(); }
  // The rows saved, in the order saved.
  const std::vector<RowTrace>& Rows() const { return rows_; }

 private:
  friend class CalcTraceScope;
  static inline CalcTrace* active_ = nullptr;

  struct Running {
    THalComp* host;
    const TCustomMbSpace* space;
    std::string name;   // "钢筋图 001", "组件图 KZ", ...
    bool figure;        // a rebar or stirrup figure
    size_t firstRead;   // reads_ index when it began
    size_t firstCall;   // calls_ index when it began
  };
  struct ReadEvent {
    std::string name;
    std::string value;
    std::string source;
  };
  struct CallEvent {
    std::string name;  // upper case
    std::string shown;  // as registered
    std::string value;
    std::string source;  // the reads the routine made
    Extended arg = 0;
    Extended result = 0;
    TracedLine line;
    size_t readIndex = 0;  // reads_ when it returned
    bool inFigure = false;
  };
  // A figure's script that ended and has not saved its bar yet.
  struct FinishedFigure {
    Running script;
    size_t lastCall;
    std::vector<TracedValue> locals;
  };

  void SetComponent(const TGjsjkItem* record);
  std::string SourceOf(TCustomGjsjElement& element, std::string_view name, const CalcEnvironment& env,
                       const TGjCalcCs* list) const;
  TracedLine LineOf(const Running& script, int scriptLine) const;
  std::vector<TracedValue> Locals(const Running& script) const;
  void FillFigure(RowTrace& row, const Running& script, size_t calls,
                  const std::vector<TracedValue>& locals) const;

  std::vector<Running> running_;
  std::vector<ReadEvent> reads_;
  std::vector<CallEvent> calls_;
  std::map<std::string, std::string, std::less<>> writers_;  // upper-case name -> script that wrote it
  const TGjsjkItem* record_ = nullptr;  // the component whose writers_ these are
  bool hasFinished_ = false;
  size_t stepsFrom_ = 0;  // calls_ index after the last saved row
  FinishedFigure finished_;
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
