// Averaging a slab's cutting list.
#include "calc/slab_averaging.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_state.h"
#include "calc/count_range.h"
#include "calc/gjylb_list.h"
#include "calc/result_texts.h"
#include "persist/text/number_parse.h"
#include "persist/text/rounding.h"

namespace vornak {

namespace {

using Lines = std::vector<std::string>;

// The running sums of the averaged parameters, kept among the parameter
// lines while the rows are combined.
struct AveragedParam {
  std::string_view name;  // "_L"
  std::string_view sum;   // "LLLL"
};
constexpr AveragedParam kLength{"_L", "LLLL"};
constexpr AveragedParam kCrossL{"_C", "CCCC"};
constexpr AveragedParam kCrossR{"_R", "RRRR"};
using Params = std::span<const AveragedParam>;
constexpr AveragedParam kLengthParams[] = {kLength};
constexpr AveragedParam kCrossParams[] = {kCrossL, kCrossR};

std::string_view NameOf(std::string_view line) { return line.substr(0, line.find('=')); }

int Find(const Lines& lines, std::string_view name) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (NameOf(lines[i]) == name) return static_cast<int>(i);
  }
  return -1;
}

std::optional<Extended> NumberOf(const Lines& lines, std::string_view name) {
  const int i = Find(lines, name);
  if (i < 0) return std::nullopt;
  const std::string& line = lines[i];
  const size_t eq = line.find('=');
  return eq == std::string::npos ? std::nullopt : ParseExtended(std::string_view(line).substr(eq + 1));
}

void Put(Lines& lines, std::string_view name, int64_t value) {
  std::string line = std::string(name) + "=" + std::to_string(value);
  if (const int i = Find(lines, name); i >= 0) {
    lines[i] = std::move(line);
  } else {
    lines.push_back(std::move(line));
  }
}

void Remove(Lines& lines, std::string_view name) {
  if (const int i = Find(lines, name); i >= 0) lines.erase(lines.begin() + i);
}

// The lines without the averaged parameters and their sums.
Lines Without(const Lines& lines, Params params) {
  Lines rest;
  for (const std::string& line : lines) {
    bool averaged = false;
    for (const AveragedParam& p : params) averaged = averaged || NameOf(line) == p.name || NameOf(line) == p.sum;
    if (!averaged) rest.push_back(line);
  }
  return rest;
}

std::string_view RemarkStem(std::string_view bz) { return bz.substr(0, bz.find('(')); }

bool SameBarApartFromLength(const TGjylbEntry& a, const TGjylbEntry& b) {
  const ReportFormatSwitches& s = FormatSwitches();
  if (a.Lx() != b.Lx() || a.Gh() != b.Gh() || a.Zj10() != b.Zj10() || a.Gjtbh() != b.Gjtbh() ||
      a.Djlx() != b.Djlx() || a.Djcd() != b.Djcd()) {
    return false;
  }
  if (s.byFloor && a.Csh() != b.Csh()) return false;
  if (s.byClass && a.Fxgcdh() != b.Fxgcdh()) return false;
  if (s.byComponent && (a.Gjbh() != b.Gjbh() || a.Gsxs() != b.Gsxs())) return false;
  if (s.byRemark && RemarkStem(a.Bz()) != RemarkStem(b.Bz())) return false;
  return true;
}

bool HasNumbers(const TGjylbEntry& row, Params params) {
  for (const AveragedParam& p : params) {
    if (!NumberOf(row.TxCs(), p.name)) return false;
  }
  return true;
}

// Whether s may join p by the parameters, which both hold as numbers.
bool Combines(const TGjylbEntry& p, const TGjylbEntry& s, Params params) {
  return HasNumbers(p, params) && HasNumbers(s, params) && Without(p.TxCs(), params) == Without(s.TxCs(), params);
}

// p's running sum of one parameter takes s's count-weighted value.
void AddToSum(TGjylbEntry& p, const TGjylbEntry& s, const AveragedParam& param) {
  Lines lines = p.TxCs();
  const int64_t added = Round(*NumberOf(s.TxCs(), param.name)) * s.Gs();
  const std::optional<Extended> sum = NumberOf(lines, param.sum);
  const int64_t start = sum ? Round(*sum) : Round(*NumberOf(lines, param.name)) * p.Gs();
  Put(lines, param.sum, start + added);
  p.SetTxCs(std::move(lines));
}

void Combine(TGjylbEntry& p, const TGjylbEntry& s, Params params) {
  for (const AveragedParam& param : params) AddToSum(p, s, param);
  p.SetDlcd(CheckedCount(CheckedAdd(p.Dlcd(), CheckedMul(s.Dlcd(), s.Gs()))));
  p.SetGs(CheckedSum(p.Gs(), s.Gs()));
  p.SetZL(p.ZL() + s.ZL());
  p.SetDjGs(CheckedSum(p.DjGs(), s.DjGs()));
  p.SetDjZL(p.DjZL() + s.DjZL());
}

// The averages of a combined row; true when it held a running sum.
bool TakeAverages(TGjylbEntry& row) {
  if (row.Gs() != 0) row.SetDlcd(static_cast<int32_t>(Round(static_cast<Extended>(row.Dlcd()) / row.Gs())));
  Lines lines = row.TxCs();
  bool averaged = false;
  for (const AveragedParam& param : {kLength, kCrossR, kCrossL}) {
    const std::optional<Extended> sum = NumberOf(lines, param.sum);
    if (!sum) continue;
    if (row.Gs() != 0) Put(lines, param.name, Round(*sum / row.Gs()));
    Remove(lines, param.sum);
    averaged = true;
  }
  row.SetTxCs(std::move(lines));
  return averaged;
}

}  // namespace

void AverageSlabRows(TGjylbList& rows) {
  TGjylbList combined;
  for (int i = 0; i < rows.Count(); ++i) {
    const TGjylbEntry* s = rows.Row(i);
    if (!s) continue;
    TGjylbEntry* partner = nullptr;
    Params params;
    for (int j = 0; j < combined.Count() && !partner; ++j) {
      TGjylbEntry* p = combined.Row(j);
      if (!SameBarApartFromLength(*p, *s)) continue;
      if (Combines(*p, *s, kLengthParams)) {
        partner = p, params = kLengthParams;
      } else if (Combines(*p, *s, kCrossParams)) {
        partner = p, params = kCrossParams;
      }
    }
    if (partner) {
      Combine(*partner, *s, params);
      continue;
    }
    auto copy = std::make_unique<TGjylbEntry>(&combined);
    s->AssignTo(*copy);
    copy->SetDlcd(CheckedCount(CheckedMul(s->Dlcd(), s->Gs())));
    combined.Add(std::move(copy));
  }
  for (int i = 0; i < combined.Count(); ++i) {
    TGjylbEntry* row = combined.Row(i);
    if (TakeAverages(*row)) row->SetBz(std::string(RemarkStem(row->Bz())) + std::string(result_texts::kAveraged));
  }
  combined.AssignTo(rows);
  rows.ReindexRows();
}

}  // namespace vornak
