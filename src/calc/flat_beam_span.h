// What the parts of the flat-method beam calculation share: one record in
// its place in the beam (its neighbours, which ends are anchored), the
// collector of bar groups and alarms, and the part functions, each in its
// own file:
//
//   flat_beam_prepare.cpp          copies, moves and fills the records
//   flat_beam_support_defaults.cpp the support bars' default lengths
//   flat_beam_output.cpp           the groups and alarms, lengths in range
//   flat_beam_anchorage.cpp        anchorage length, end anchorage
//   flat_beam_deduction.cpp        bars already in place taken off a count
//   flat_beam_span_bars.cpp        the longitudinal bars of a span
//   flat_beam_cantilever.cpp       the top and bottom bars of a cantilever
//   flat_beam_stirrups.cpp         stirrups and the side bars' ties
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/flat_beam_calculation.h"
#include "calc/through_bar_stack.h"

namespace vornak::flat_beam {

// The place of a record in the beam (after absent cantilevers are removed).
enum class SpanType { First = 0, Last = 1, Middle = 2, Cantilever = 3, Single = 4 };

struct Span {
  const FlatBeamRecord* record = nullptr;
  const FlatBeamRecord* common = nullptr;
  const FlatBeamRecord* previous = nullptr;  // null at the beam's left end
  const FlatBeamRecord* next = nullptr;      // null at the beam's right end
  int32_t number = 0;                        // position from 1
  SpanType type = SpanType::Single;
  bool leftCantileverRecord = false;         // this record is the left cantilever
  bool previousIsCantilever = false;
  bool nextIsCantilever = false;
  int mode = 2;                              // the beam mode
  const FlatBeamSettings* settings = nullptr;

  const FlatBeamRecord& r() const { return *record; }
  int64_t ClearSpan() const { return int64_t{r().Ln} - r().a2 - r().a3; }
};

// The groups and alarms of a calculation.
class Output {
 public:
  explicit Output(FlatBeamResult& result) : result_(result) {}
  // A bar group of the span with the grade and diameter of bar; the
  // reference holds until the next Add.
  FlatBeamBar& Add(const Span& span, const BarSpec& bar, int32_t count, std::string_view figure,
                   std::string_view remark);
  // An alarm text about the span, or the beam; each text once.
  void Alarm(const Span& span, std::string_view text);
  void Alarm(std::string text);

 private:
  FlatBeamResult& result_;
};

// Parameter setters of a group.
void SetInt(FlatBeamBar& bar, std::string_view name, int64_t value);
void SetReal(FlatBeamBar& bar, std::string_view name, Extended value);
// A code minimum, rounded up to the modulus when written.
void SetMinimum(FlatBeamBar& bar, std::string_view name, Extended value);
// The group becomes a through-bar piece.
void MakePiece(FlatBeamBar& bar, int32_t kind, int32_t mode);

// A length in whole mm, kept within +-1e9 (a typing error must not
// overflow the roundings).
int64_t RoundLength(Extended value);
// Bar data and bar rows as alarms name them ("2C25", "4C25/2C25").
std::string BarText(const BarSpec& bar);
std::string RowsText(const FlatBeamRows& rows);
// Whether an entry makes bars: a grade, a diameter within the bars' range
// (an alarm names one beyond it) and a count above 0.
bool Usable(const Span& span, const BarSpec& bar, int32_t count, Output& out);

// ---- Anchorage (flat_beam_anchorage.cpp) and deduction (flat_beam_deduction.cpp)
enum class BarPlace { Top, Bottom };
// The anchorage value of an entry before it is multiplied by d: its "$",
// else La (bottom bars Lad, else La) when at least 1, else the floor's.
Extended AnchorageValue(const BarSpec& bar, BarPlace place, const FlatBeamSettings& s);
// u in mm: values of 80 or less are multiples of d.
int64_t AnchorageLength(const BarSpec& bar, BarPlace place, const FlatBeamSettings& s);

// A bar anchored at an end support: e its reach beyond the support's
// dividing line (negative inside), bend its bend at the end.
struct EndAnchorage {
  int64_t e = 0;
  int64_t bend = 0;
};
// The end support with its outer and inner parts: straight max(u, 0.5hc +
// 5d) when hc - c reaches u, else to hc - c with a bend of k d; an alarm
// when hc - c is below ZLMINMGXS u (0.45 u in modes 0 and 1), or u below 1.
EndAnchorage AnchorAtEnd(const Span& span, const BarSpec& bar, int64_t u, int32_t outer, int32_t inner,
                         BarPlace place, Output& out);
EndAnchorage AnchorLeft(const Span& span, const BarSpec& bar, int64_t u, BarPlace place, Output& out);
EndAnchorage AnchorRight(const Span& span, const BarSpec& bar, int64_t u, BarPlace place, Output& out);
// A support with a cantilever beyond it is no end of the beam: a bottom bar
// runs straight max(u, 0.5hc + 5d) from the face and may pass the far face.
EndAnchorage PassLeft(const Span& span, const BarSpec& bar, int64_t u);
EndAnchorage PassRight(const Span& span, const BarSpec& bar, int64_t u);

// The count of an entry less the bars of the same grade and diameter that
// the rows already hold (their remaining counts go down); 0 at least.
// Mode 1 deducts nothing.
int32_t Deduct(const Span& span, const BarSpec& bar, int32_t count, const std::vector<FlatBeamRow*>& rows);
// The remaining counts of the rows back to their counts.
void ResetRemaining(FlatBeamRows& rows);

// ---- Bars (flat_beam_span_bars.cpp, flat_beam_cantilever.cpp, flat_beam_stirrups.cpp)
// The working rows of a record: the record's own and the common record's,
// which the calculation counts down (copies of the state's).
struct SpanRows {
  FlatBeamRows* centralTop;
  FlatBeamRows* centralBottom;
};
void CalculateSpan(const Span& span, SpanRows rows, Output& out);

// Top bars of a cantilever: the through bars (kinds 3/4), or its own top
// bars (own, kinds 5/6, counts already less the through bars).  tipRuleUsed
// tells whether the through bars took the first-row rule, and is set when
// they do.
void CantileverTopBars(const Span& span, const FlatBeamRows& rows, bool own, bool& tipRuleUsed, Output& out);
// Bottom or side bars of a cantilever (悬臂下部筋, 悬臂侧筋).
void CantileverBottomBar(const Span& span, const BarSpec& bar, int32_t count, std::string_view remark,
                         Output& out);

void Stirrups(const Span& span, Output& out);
// The ties of side bars of that count ("@1", two bars to a tie).
void SideBarTies(const Span& span, int32_t count, Output& out);

// ---- Preparing the records (flat_beam_prepare.cpp, flat_beam_support_defaults.cpp)
// The records present in the beam in order, each with its type; false with
// an alarm when there is no beam to calculate.
struct PreparedBeam {
  std::vector<FlatBeamRecord> records;
  std::vector<bool> cantilever;  // per record
  bool leftCantilever = false;   // records.front() is a left cantilever
  bool rightCantilever = false;  // records.back() is a right cantilever
};
bool PrepareBeam(FlatBeamState& state, const FlatBeamSettings& settings, PreparedBeam& beam, Output& out);
// Every Lf below 1 of the present records takes its default.
void FillSupportBarLengths(std::vector<FlatBeamRecord*>& present, bool leftCantilever, bool rightCantilever,
                           Extended fraction);

}  // namespace vornak::flat_beam
