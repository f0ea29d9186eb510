// A cutting-list row.
#include "calc/gjylb_entry.h"

#include "calc/calc_context.h"
#include "calc/comma_text.h"
#include "calc/figure_lookup.h"
#include "persist/text/rounding.h"
#include "persist/stream/value_stream.h"
#include "project/current_project.h"
#include "project/gj_project.h"

namespace vornak {

namespace {

using R = TGjylbEntry;

// File form, in this order.
std::vector<PropertyInfo> RowProperties() {
  return {Property::Integer("Xh", &R::Xh, &R::SetXh),
          Property::String("XhSm", &R::XhSm, &R::SetXhSm),
          Property::Integer("Lx", &R::Lx, &R::SetLx),
          Property::Integer("Csh", &R::Csh, &R::SetCsh),
          Property::String("ChSm", &R::ChSm, &R::SetChSm),
          Property::String("FxSm", &R::FxSm, &R::SetFxSm),
          Property::String("Gjbh", &R::Gjbh, &R::SetGjbh),
          Property::Integer("Gh", &R::Gh, &R::SetGh),
          Property::Float("TxZj", &R::TxZj, &R::SetTxZj),
          Property::Integer("Gs", &R::Gs, &R::SetGs),
          Property::Integer("Gsxs", &R::Gsxs, &R::SetGsxs),
          Property::Integer("Dlcd", &R::Dlcd, &R::SetDlcd),
          Property::String("Gjtbh", &R::Gjtbh, &R::SetGjtbh),
          Property::String("Bz", &R::Bz, &R::SetBz),
          Property::Float("ZL", &R::ZL, &R::SetZL),
          Property::String("TxCs", &R::TxCsText, &R::SetTxCsText),
          Property::Integer("Djcd", &R::Djcd, &R::SetDjcd),
          Property::Integer("Djlx", &R::Djlx, &R::SetDjlx),
          Property::Integer("DjGs", &R::DjGs, &R::SetDjGs),
          Property::Float("DjZL", &R::DjZL, &R::SetDjZL)};
}

}  // namespace

const ClassInfo& TGjylbEntry::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<R, TDocItem>("TGjylbEntry", RowProperties());
  return info;
}

TGjylbEntry::TGjylbEntry(TRvPersistent* owner) : TDocItem(owner) {}

namespace {

std::string FloorText(const TGjCustomProject* project, int32_t csh) {
  const TCSBHEntry* floor = project ? project->SysData().Csbhk().FindFloor(csh) : nullptr;
  return floor ? floor->Chsm() : std::string();
}

std::string ClassText(const TGjCustomProject* project, int32_t code) {
  const TFXGCKEntry* cls = project ? project->SysData().Fxgck().FindClass(code) : nullptr;
  return cls ? cls->Fxgcmc() : std::string();
}

}  // namespace

void TGjylbEntry::SetCsh(int32_t value) {
  Csh_ = value;
  const TGjCustomProject* project = GetCurrentProject();
  if (CalcContext* context = CalcContext::Remembering()) {
    ChSm_ = context->memo.FloorText(project, value, [&] { return FloorText(project, value); });
  } else {
    ChSm_ = FloorText(project, value);
  }
}

void TGjylbEntry::SetFxgcdh(int32_t value) {
  Fxgcdh_ = value;
  const TGjCustomProject* project = GetCurrentProject();
  if (CalcContext* context = CalcContext::Remembering()) {
    FxSm_ = context->memo.ClassText(project, value, [&] { return ClassText(project, value); });
  } else {
    FxSm_ = ClassText(project, value);
  }
}

void TGjylbEntry::SetTxZj(Extended value) { Zj10_ = static_cast<int32_t>(Round(value * 10)); }

void TGjylbEntry::SetGsxs(int32_t value) {
  if (value < 1 || value == Gsxs_) return;
  const Extended f = Gsxs_ < 1 ? 1 : static_cast<Extended>(value) / Gsxs_;
  Gs_ = static_cast<int32_t>(Round(Gs_ * f));
  ZL_ *= f;
  DjGs_ = static_cast<int32_t>(Round(DjGs_ * f));
  DjZL_ *= f;
  Gsxs_ = value;
}

void TGjylbEntry::SetGjtbh(const std::string& value) {
  if (value == Gjtbh_.str()) return;
  Gjtbh_ = value;
  TCustomMbSpace* figure = FindFigureSpace(GetCurrentProject(), value);
  TxCs_ = figure ? DeclaredParameterLines(*figure) : std::vector<std::string>();
}

std::string TGjylbEntry::TxCsText() const { return JoinCommaText(TxCs_); }
void TGjylbEntry::SetTxCsText(const std::string& text) { TxCs_ = SplitCommaText(text); }

void TGjylbEntry::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TGjylbEntry*>(&dest);
  if (!target) return TDocItem::AssignTo(dest);
  TDocItem::AssignTo(dest);
  target->Xh_ = Xh_;
  target->XhSm_ = XhSm_;
  target->Csh_ = Csh_;
  target->ChSm_ = ChSm_;
  target->Fxgcdh_ = Fxgcdh_;
  target->FxSm_ = FxSm_;
  target->Gjbh_ = Gjbh_;
  target->Lx_ = Lx_;
  target->Gh_ = Gh_;
  target->Zj10_ = Zj10_;
  target->Gs_ = Gs_;
  target->Gsxs_ = Gsxs_;
  target->Djcd_ = Djcd_;
  target->Djlx_ = Djlx_;
  target->Dlcd_ = Dlcd_;
  target->Gjtbh_ = Gjtbh_;
  target->GjBz_ = GjBz_;
  target->ZL_ = ZL_;
  target->DjGs_ = DjGs_;
  target->DjZL_ = DjZL_;
  target->Bz_ = Bz_;
  target->TxCs_ = TxCs_;
}

void TGjylbEntry::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  writer.WriteInteger(Xh_);
  writer.WriteString(XhSm_.str());
  writer.WriteInteger(Csh_);
  writer.WriteString(ChSm_.str());
  writer.WriteInteger(Fxgcdh_);
  writer.WriteString(FxSm_.str());
  writer.WriteString(Gjbh_);
  for (int32_t v : {Lx_, Gh_, Zj10_, Gs_, Gsxs_, Djcd_, Djlx_, Dlcd_}) writer.WriteInteger(v);
  writer.WriteString(Gjtbh_.str());
  writer.WriteExtended(GjBz_);
  writer.WriteExtended(ZL_);
  writer.WriteInteger(DjGs_);
  writer.WriteExtended(DjZL_);
  writer.WriteString(Bz_);
  writer.WriteInteger(static_cast<int32_t>(TxCs_.size()));
  for (const std::string& line : TxCs_) writer.WriteString(line);
}

void TGjylbEntry::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  Xh_ = reader.ReadInteger();
  XhSm_ = reader.ReadString();
  Csh_ = reader.ReadInteger();
  ChSm_ = reader.ReadString();
  Fxgcdh_ = reader.ReadInteger();
  FxSm_ = reader.ReadString();
  Gjbh_ = reader.ReadString();
  for (int32_t* v : {&Lx_, &Gh_, &Zj10_, &Gs_, &Gsxs_, &Djcd_, &Djlx_, &Dlcd_}) *v = reader.ReadInteger();
  Gjtbh_ = reader.ReadString();
  GjBz_ = reader.ReadExtended();
  ZL_ = reader.ReadExtended();
  DjGs_ = reader.ReadInteger();
  DjZL_ = reader.ReadExtended();
  Bz_ = reader.ReadString();
  const int32_t count = reader.ReadInteger();
  std::vector<std::string> lines;  // grows line by line: a forged count ends at the stream's end
  for (int32_t i = 0; i < count; ++i) lines.push_back(reader.ReadString());
  TxCs_ = std::move(lines);
}

}  // namespace vornak
