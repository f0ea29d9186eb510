// Cutting lists and their merging adds.
#include "calc/gjylb_list.h"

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

}  // namespace

const ClassInfo& TGjylbList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjylbList, TDataList>("TGjylbList");
  return info;
}

TGjylbList::TGjylbList(TRvPersistent* owner) : TDataList(owner) { SetItemClass(TGjylbEntry::StaticClassInfo()); }

TGjylbEntry* TGjylbList::FindBar(const GjylbRowValues& v) const {
  const ReportFormatSwitches& switches = FormatSwitches();
  const int32_t zj10 = Tenths(v.Zj);
  for (int i = 0; i < Count(); ++i) {
    TGjylbEntry* row = Row(i);
    if (!row || row->Lx() != v.Lx || row->Gh() != v.Gh || row->Zj10() != zj10 || row->Gjtbh() != v.Gjtbh ||
        row->Djlx() != v.Djlx || row->Djcd() != v.Djcd || row->Dlcd() != v.Dlcd || row->TxCs() != v.TxCs) {
      continue;
    }
    if (switches.byFloor && row->Csh() != v.Csh) continue;
    if (switches.byClass && row->Fxgcdh() != v.Fxgcdh) continue;
    if (switches.byComponent && (row->Gjbh() != v.Gjbh || row->Gsxs() != v.Gsxs)) continue;
    if (switches.byRemark && row->Bz() != v.Bz) continue;
    return row;
  }
  return nullptr;
}

TGjylbEntry* TGjylbList::FindStirrup(const GjylbRowValues& v) const {
  for (int i = 0; i < Count(); ++i) {
    TGjylbEntry* row = Row(i);
    if (row && row->Csh() == v.Csh && row->Fxgcdh() == v.Fxgcdh && row->Gjbh() == v.Gjbh &&
        row->Gjtbh() == v.Gjtbh && row->TxCs() == v.TxCs && row->Bz() == v.Bz) {
      return row;
    }
  }
  return nullptr;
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
  row->SetGjtbh(v.Gjtbh);
  row->SetTxCs(v.TxCs);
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
  TGjylbEntry* row = FindStirrup(v);
  if (!row) {
    Append(v);
    return;
  }
  row->SetDlcd(CheckedSum(row->Dlcd(), v.Dlcd));
  row->SetDjGs(CheckedSum(row->DjGs(), v.DjGs));
  row->SetZL(row->ZL() + v.ZL);
  row->SetDjZL(row->DjZL() + v.DjZL);
}

}  // namespace vornak
