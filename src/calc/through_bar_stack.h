// The through-bar stack of a beam calculation: the pieces of bars that run on
// through neighbouring spans (通长筋), pushed span by span and joined into
// whole bars, then closed into the bars that are saved when the beam is done.
//
//   span 1: 221, mode 0 (right end continues)  ┐
//   span 2: 221, mode 2 (both ends continue)   ├─> one entry, mode -1
//   span 3: 221, mode 1 (left end comes in)    ┘   _L = L1 + a3 + a2 + L2 + ...
//
// Pure data: the routines read the piece from the calculation and save the
// closed bars through a figure run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

// The modes of a piece: which of its ends continue into a neighbour.
enum ThroughBarMode : int32_t {
  kBothEndsAnchored = -1,  // joined from the first span's start to the last's end
  kRightContinues = 0,     // the piece starts here
  kLeftContinues = 1,      // the piece comes from the previous span and ends here
  kBothContinue = 2,
};

// One pending through bar (a group of identical bars), or a piece pushed.
struct TLiaTcGjEntry {
  int32_t span = 0;        // the span number the bar has reached
  int32_t kind = 0;        // the first argument of 计算通长钢筋: only the same kind joins
  int32_t barType = 0;     // GjLx
  int32_t grade = 0;       // Gh
  int32_t diameter10 = 0;  // Zj × 10
  int32_t count = 0;       // Gs
  std::string figure;      // Gjtbh
  std::vector<std::string> params;  // the figure's parameter lines "name=value"
  std::string remark;      // Bz
  int32_t mode = kRightContinues;
  int32_t a2 = 0;          // the inner part of the span's left support
  int32_t a3 = 0;          // the inner part of the span's right support
  bool joined = false;     // pieces of more than one span were joined into it
  bool operator==(const TLiaTcGjEntry&) const = default;
};

// A bar of the closed stack: the entry with its parameter lines completed by
// its mode, ready for the figure run, with remark + "(通长)" when it was
// joined; or, when skipped, why.
struct ClosedThroughBar {
  TLiaTcGjEntry bar;
  std::string skipped;  // empty for a bar to save
};

class TLiaTcGjStack {
 public:
  // Joins the piece into the pending entries (the join rules 1-6, tried in
  // that order) and appends what is left of it as a new entry.  A piece
  // without a non-empty "_L" is ignored; returns whether it was taken.
  bool Push(const TLiaTcGjEntry& piece);

  // The bars to save, in entry order; the stack is emptied.
  std::vector<ClosedThroughBar> Close();

  const std::vector<TLiaTcGjEntry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  std::vector<TLiaTcGjEntry> entries_;
};

// The value text of name in parameter lines ("" when absent), and setting it
// (an absent name is appended).  Names compare with ASCII letters folded.
bool HasParamLine(const std::vector<std::string>& lines, std::string_view name);
std::string ParamLineValue(const std::vector<std::string>& lines, std::string_view name);
void SetParamLine(std::vector<std::string>& lines, std::string_view name, std::string_view value);

}  // namespace vornak
