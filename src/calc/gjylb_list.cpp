// Cutting lists and their merging adds.
#include "calc/gjylb_list.h"

#include <functional>

#include "calc/calc_state.h"
#include "calc/count_range.h"
#include "persist/text/rounding.h"

namespace vornak {

namespace {

int32_t Tenths(Extended zj) { return static_cast<int32_t>(Round(zj * 10)); }

// The merge of a bar into its row: count, joints and weights add up.
void AddCounts(TGjylbEntry& row, const GjylbRowValues& v) {
  row.SetGs(CheckedSum(row.Gs(), v.Gs));
  row.SetDjGs(CheckedSum(row.DjGs(), v.DjGs));
  row.SetZL(row.ZL() + v.ZL);
  row.SetDjZL(row.DjZL() + v.DjZL);
}

// The fields that tell rows apart, of a row or of the values to add.
struct RowIdentity {
  int32_t Lx, Gh, Zj10, Djlx, Djcd, Dlcd, Csh, Fxgcdh, Gsxs;
  const std::string& Gjtbh;
  const std::string& Gjbh;
  const std::string& Bz;
  const std::vector<std::string>& TxCs;
};

RowIdentity IdentityOf(const TGjylbEntry& r) {
  return {r.Lx(),   r.Gh(),     r.Zj10(), r.Djlx(), r.Djcd(), r.Dlcd(), r.Csh(),
          r.Fxgcdh(), r.Gsxs(), r.Gjtbh(), r.Gjbh(), r.Bz(),   r.TxCs()};
}

RowIdentity IdentityOf(const GjylbRowValues& v) {
  return {v.Lx, v.Gh, Tenths(v.Zj), v.Djlx, v.Djcd, v.Dlcd, v.Csh, v.Fxgcdh, v.Gsxs, v.Gjtbh, v.Gjbh, v.Bz, v.TxCs};
}

// The format switches that keep rows apart, as bits.
constexpr unsigned kByFloor = 1, kByClass = 2, kByComponent = 4, kByRemark = 8;

unsigned SwitchBits() {
  const ReportFormatSwitches& s = FormatSwitches();
  return (s.byFloor ? kByFloor : 0) | (s.byClass ? kByClass : 0) | (s.byComponent ? kByComponent : 0) |
         (s.byRemark ? kByRemark : 0);
}

class Hasher {
 public:
  void Add(int32_t v) { Mix(std::hash<int32_t>{}(v)); }
  void Add(const std::string& s) { Mix(std::hash<std::string>{}(s)); }
  void Add(const std::vector<std::string>& lines) {
    Add(static_cast<int32_t>(lines.size()));
    for (const std::string& line : lines) Add(line);
  }
  size_t Value() const { return h_; }

 private:
  void Mix(size_t v) { h_ ^= v + 0x9e3779b97f4a7c15ULL + (h_ << 6) + (h_ >> 2); }
  size_t h_ = 0;
};

size_t BarHash(const RowIdentity& r, unsigned switches) {
  Hasher h;
  h.Add(r.Lx), h.Add(r.Gh), h.Add(r.Zj10), h.Add(r.Djlx), h.Add(r.Djcd), h.Add(r.Dlcd);
  h.Add(r.Gjtbh), h.Add(r.TxCs);
  if (switches & kByFloor) h.Add(r.Csh);
  if (switches & kByClass) h.Add(r.Fxgcdh);
  if (switches & kByComponent) h.Add(r.Gjbh), h.Add(r.Gsxs);
  if (switches & kByRemark) h.Add(r.Bz);
  return h.Value();
}

bool SameBar(const RowIdentity& a, const RowIdentity& b, unsigned switches) {
  if (a.Lx != b.Lx || a.Gh != b.Gh || a.Zj10 != b.Zj10 || a.Gjtbh != b.Gjtbh || a.Djlx != b.Djlx ||
      a.Djcd != b.Djcd || a.Dlcd != b.Dlcd || a.TxCs != b.TxCs) {
    return false;
  }
  if ((switches & kByFloor) && a.Csh != b.Csh) return false;
  if ((switches & kByClass) && a.Fxgcdh != b.Fxgcdh) return false;
  if ((switches & kByComponent) && (a.Gjbh != b.Gjbh || a.Gsxs != b.Gsxs)) return false;
  if ((switches & kByRemark) && a.Bz != b.Bz) return false;
  return true;
}

// Stirrups of one figure, kind, grade, diameter and cut length share a row,
// whatever the format switches: the row's cut length stays the length of one
// bar, and saving the figure in several groups (dense and normal zones, two
// layouts sharing an outer stirrup) adds their counts.
size_t StirrupHash(const RowIdentity& r, unsigned) {
  Hasher h;
  h.Add(r.Lx), h.Add(r.Gh), h.Add(r.Zj10), h.Add(r.Dlcd);
  h.Add(r.Csh), h.Add(r.Fxgcdh), h.Add(r.Gjbh), h.Add(r.Gjtbh), h.Add(r.TxCs), h.Add(r.Bz);
  return h.Value();
}

bool SameStirrup(const RowIdentity& a, const RowIdentity& b) {
  return a.Lx == b.Lx && a.Gh == b.Gh && a.Zj10 == b.Zj10 && a.Dlcd == b.Dlcd && a.Csh == b.Csh &&
         a.Fxgcdh == b.Fxgcdh &&
         a.Gjbh == b.Gjbh && a.Gjtbh == b.Gjtbh && a.TxCs == b.TxCs && a.Bz == b.Bz;
}

size_t EntryBarHash(const TGjylbEntry& row, unsigned switches) { return BarHash(IdentityOf(row), switches); }
size_t EntryStirrupHash(const TGjylbEntry& row, unsigned switches) {
  return StirrupHash(IdentityOf(row), switches);
}

}  // namespace

const ClassInfo& TGjylbList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjylbList, TDataList>("TGjylbList");
  return info;
}

TGjylbList::TGjylbList(TRvPersistent* owner) : TDataList(owner) { SetItemClass(TGjylbEntry::StaticClassInfo()); }

void TGjylbList::ReindexRows() {
  bars_ = {};
  stirrups_ = {};
}

void TGjylbList::SyncIndex(RowIndex& index, unsigned switches,
                           size_t (*hash)(const TGjylbEntry&, unsigned)) const {
  const bool stale = index.indexed > Count() || index.switches != switches ||
                     (index.indexed > 0 && Row(index.indexed - 1) != index.last);
  if (stale) {
    index = RowIndex();
    index.switches = switches;
  }
  for (; index.indexed < Count(); ++index.indexed) {
    const TGjylbEntry* row = Row(index.indexed);
    index.last = row;
    if (row) index.rows[hash(*row, switches)].push_back(index.indexed);
  }
}

TGjylbEntry* TGjylbList::FindBar(const GjylbRowValues& v) const {
  const unsigned switches = SwitchBits();
  SyncIndex(bars_, switches, EntryBarHash);
  const RowIdentity wanted = IdentityOf(v);
  const auto found = bars_.rows.find(BarHash(wanted, switches));
  if (found == bars_.rows.end()) return nullptr;
  for (int i : found->second) {
    TGjylbEntry* row = Row(i);
    if (row && SameBar(IdentityOf(*row), wanted, switches)) return row;
  }
  return nullptr;
}

int TGjylbList::FindStirrup(const GjylbRowValues& v) const {
  SyncIndex(stirrups_, 0, EntryStirrupHash);
  const RowIdentity wanted = IdentityOf(v);
  const auto found = stirrups_.rows.find(StirrupHash(wanted, 0));
  if (found == stirrups_.rows.end()) return -1;
  for (int i : found->second) {
    TGjylbEntry* row = Row(i);
    if (row && SameStirrup(IdentityOf(*row), wanted)) return i;
  }
  return -1;
}

TGjylbEntry& TGjylbList::Append(const GjylbRowValues& v) {
  auto row = std::make_unique<TGjylbEntry>(this);
  row->SetCsh(v.Csh);
  row->SetFxgcdh(v.Fxgcdh);
  row->SetGjbh(v.Gjbh);
  row->SetLx(v.Lx);
  row->SetGh(v.Gh);
  row->SetTxZj(v.Zj);
  row->SetGs(v.Gs);
  row->SetGsxs(v.Gsxs);
  row->SetDjlx(v.Djlx);
  row->SetDjcd(v.Djcd);
  row->SetDlcd(v.Dlcd);
  row->SetFigure(v.Gjtbh, v.TxCs);
  row->SetGjBz(v.GjBz);
  row->SetZL(v.ZL);
  row->SetDjGs(v.DjGs);
  row->SetDjZL(v.DjZL);
  row->SetBz(v.Bz);
  TGjylbEntry& added = *row;
  Add(std::move(row));
  return added;
}

void TGjylbList::AddRow(const GjylbRowValues& v) {
  if (TGjylbEntry* row = FindBar(v)) {
    AddCounts(*row, v);
  } else {
    Append(v);
  }
}

void TGjylbList::AddNamedRow(const GjylbRowValues& v, const std::string& chSm, const std::string& fxSm) {
  if (TGjylbEntry* row = FindBar(v)) {
    AddCounts(*row, v);
  } else {
    TGjylbEntry& added = Append(v);
    added.SetChSm(chSm);
    added.SetFxSm(fxSm);
  }
}

void TGjylbList::AddStirrupRow(const GjylbRowValues& v) {
  const int at = FindStirrup(v);
  if (at < 0) {
    Append(v);
    return;
  }
  AddCounts(*Row(at), v);
}

}  // namespace vornak
