// The children list, grid style and scaler of figure sets.
#include "drawing/figures/figure_set_parts.h"

#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "geometry/geometry_types.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

constexpr Color kGridGrey = 0x808080;

ModelPoint PolarPoint(Extended distance, Extended degrees) {
  return {distance * std::cos(degrees * kDegree), distance * std::sin(degrees * kDegree)};
}

void WritePen(ValueWriter& writer, const TRvPen& pen) {
  writer.WriteInteger(pen.Color());
  writer.WriteInteger(pen.Width());
  WriteSnapshotByte(writer, static_cast<uint8_t>(pen.Style()));
  WriteSnapshotByte(writer, static_cast<uint8_t>(pen.Mode()));
}

void ReadPen(ValueReader& reader, TRvPen& pen) {
  pen.SetColor(reader.ReadInteger());
  pen.SetWidth(reader.ReadInteger());
  TPenStyle style = pen.Style();
  ReadEnumByte(reader, style, 7);
  pen.SetStyle(style);
  TPenMode mode = pen.Mode();
  ReadEnumByte(reader, mode, 16);
  pen.SetMode(mode);
}

}  // namespace

// ---- TTxCollectFigure

const ClassInfo& TTxCollectFigure::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TTxCollectFigure, TRvUndoSavePersistentList>("TTxCollectFigure");
  return info;
}

void TTxCollectFigure::ItemText(int i, std::string& s) const { s = Figure(i).Caption(); }

// ---- TFigureSetGradsType

const ClassInfo& TFigureSetGradsType::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TFigureSetGradsType, TRsPersistent>(
      "TFigureSetGradsType",
      {
          Property::Enumeration("DrawType", {"gtDot", "gtLine"}, &TFigureSetGradsType::DrawType,
                                &TFigureSetGradsType::SetDrawType, 0),
          Property::Object("PPen", &TFigureSetGradsType::PPen),
          Property::Object("PBrush", &TFigureSetGradsType::PBrush),
      });
  return info;
}

TFigureSetGradsType::TFigureSetGradsType(TRvPersistent* owner)
    : TRsPersistent(owner), pen_(std::make_unique<TRvPen>()), brush_(std::make_unique<TRvBrush>()) {
  pen_->SetColor(kGridGrey);
  pen_->SetStyle(TPenStyle::psDot);
  brush_->SetColor(kGridGrey);
}

TFigureSetGradsType::~TFigureSetGradsType() = default;

void TFigureSetGradsType::SetDrawType(TGradsDrawType type) {
  if (static_cast<int>(type) > 1) return;
  SetPlainField(*this, drawType_, type);
}

void TFigureSetGradsType::WriteData(ValueWriter& writer) const {
  TRsPersistent::WriteData(writer);
  writer.WriteInteger(static_cast<int32_t>(drawType_));
  WritePen(writer, *pen_);
  writer.WriteInteger(brush_->Color());
  WriteSnapshotByte(writer, static_cast<uint8_t>(brush_->Style()));
}

void TFigureSetGradsType::ReadData(ValueReader& reader) {
  TRsPersistent::ReadData(reader);
  ReadEnumInteger(reader, drawType_, 2);
  ReadPen(reader, *pen_);
  brush_->SetColor(reader.ReadInteger());
  TBrushStyle style = brush_->Style();
  ReadEnumByte(reader, style, 8);
  brush_->SetStyle(style);
}

void TFigureSetGradsType::AssignTo(TPersistent& dest) const {
  auto* d = dynamic_cast<TFigureSetGradsType*>(&dest);
  if (!d) return TRsPersistent::AssignTo(dest);
  d->drawType_ = drawType_;
  d->pen_->Assign(*pen_);
  d->brush_->Assign(*brush_);
}

// ---- TFigureSetScaler

const ClassInfo& TFigureSetScaler::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TFigureSetScaler, TRsPersistent>(
      "TFigureSetScaler",
      {
          Property::Object("RefQd", &TFigureSetScaler::RefQd),
          Property::Object("YQd", &TFigureSetScaler::YQd),
          Property::Float("RefBj", &TFigureSetScaler::RefBj, &TFigureSetScaler::SetRefBj),
          Property::Float("YBj", &TFigureSetScaler::YBj, &TFigureSetScaler::SetYBj),
          Property::Float("RefJd", &TFigureSetScaler::RefJd, &TFigureSetScaler::SetRefJd),
          Property::Float("YJd", &TFigureSetScaler::YJd, &TFigureSetScaler::SetYJd),
          // Derived: shown and edited, never stored.
          Property::Float("ZScale", &TFigureSetScaler::ZScale, &TFigureSetScaler::SetZScale)
              .StoredWhen([](const TPersistent&) { return false; }),
          Property::Float("ZDeltaJd", &TFigureSetScaler::ZDeltaJd, &TFigureSetScaler::SetZDeltaJd)
              .StoredWhen([](const TPersistent&) { return false; }),
      });
  return info;
}

TFigureSetScaler::TFigureSetScaler(TRvPersistent* owner)
    : TRsPersistent(owner), refQd_(std::make_unique<TTxPoint>(this)), yQd_(std::make_unique<TTxPoint>(this)) {
  PlacePoints();
}

TFigureSetScaler::~TFigureSetScaler() = default;

void TFigureSetScaler::PlacePoints() {
  LockScope quiet(*this);
  refQd_->SetXY(PolarPoint(refBj_, refJd_));
  yQd_->SetXY(PolarPoint(yBj_, yJd_));
}

// While the scaler is being filled (a stream, a copy) the values are taken
// as applied.
void TFigureSetScaler::Set(Extended& field, Extended value, bool distance) {
  bool unchanged = !std::isfinite(value) || (distance && value <= 1) || value == field;
  ChangeField(*this, unchanged, [&] {
    field = value;
    PlacePoints();
    if (Lock() || IsLoading()) MarkApplied();
  });
}

// A new reference takes the current handle with it: nothing to apply.
void TFigureSetScaler::SetRefBj(Extended v) {
  ChangeField(*this, !std::isfinite(v) || v <= 1 || (v == refBj_ && v == yBj_), [&] {
    refBj_ = yBj_ = v;
    PlacePoints();
    MarkApplied();
  });
}

void TFigureSetScaler::SetYBj(Extended v) { Set(yBj_, v, true); }

void TFigureSetScaler::SetRefJd(Extended degrees) {
  ChangeField(*this, !std::isfinite(degrees) || (degrees == refJd_ && degrees == yJd_), [&] {
    refJd_ = yJd_ = degrees;
    PlacePoints();
    MarkApplied();
  });
}

void TFigureSetScaler::SetYJd(Extended degrees) { Set(yJd_, degrees, false); }

void TFigureSetScaler::SetZScale(Extended v) {
  if (std::isfinite(v) && v > 0) SetYBj(v * refBj_);
}

void TFigureSetScaler::SetZDeltaJd(Extended degrees) { SetYJd(refJd_ + degrees); }

void TFigureSetScaler::SetRefPoint(ModelPoint p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  ChangeField(*this, false, [&] {
    refBj_ = std::max<Extended>(std::hypot(p.x, p.y), 1);
    refJd_ = std::atan2(p.y, p.x) / kDegree;
    PlacePoints();
  });
}

void TFigureSetScaler::SetCurrentPoint(ModelPoint p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::hypot(p.x, p.y) <= 1) return;
  ChangeField(*this, false, [&] {
    yBj_ = std::hypot(p.x, p.y);
    yJd_ = std::atan2(p.y, p.x) / kDegree;
    PlacePoints();
  });
}

void TFigureSetScaler::FollowPoints() {
  auto moved = [](const TTxPoint& point, Extended distance, Extended degrees) {
    ModelPoint expected = PolarPoint(distance, degrees);
    return std::fabs(point.X() - expected.x) > 1e-9L || std::fabs(point.Y() - expected.y) > 1e-9L;
  };
  LockScope quiet(*this);
  if (moved(*refQd_, refBj_, refJd_)) {
    ModelPoint p = refQd_->Point();
    refBj_ = std::max<Extended>(std::hypot(p.x, p.y), 1);
    refJd_ = std::atan2(p.y, p.x) / kDegree;
  }
  if (moved(*yQd_, yBj_, yJd_)) {
    ModelPoint p = yQd_->Point();
    if (std::hypot(p.x, p.y) > 1) {
      yBj_ = std::hypot(p.x, p.y);
      yJd_ = std::atan2(p.y, p.x) / kDegree;
    }
  }
  PlacePoints();
}

void TFigureSetScaler::Changed() {
  if (IsLoading() || Lock()) return;
  FollowPoints();
  TRsPersistent::Changed();
}

std::optional<std::pair<Extended, Extended>> TFigureSetScaler::PendingTransform() const {
  if (yJd_ == appliedJd_ && yBj_ == appliedBj_) return std::nullopt;
  return std::make_pair((yJd_ - appliedJd_) * kDegree, yBj_ / appliedBj_);
}

void TFigureSetScaler::MarkApplied() {
  appliedBj_ = yBj_;
  appliedJd_ = yJd_;
}

void TFigureSetScaler::WriteData(ValueWriter& writer) const {
  TRsPersistent::WriteData(writer);
  refQd_->WriteData(writer);
  yQd_->WriteData(writer);
  for (Extended v : {refBj_, yBj_, refJd_, yJd_}) writer.WriteExtended(v);
}

void TFigureSetScaler::ReadData(ValueReader& reader) {
  TRsPersistent::ReadData(reader);
  refQd_->ReadData(reader);
  yQd_->ReadData(reader);
  auto aboveOne = [](Extended v) { return v > 1; };
  ReadCheckedExtended(reader, refBj_, aboveOne);
  ReadCheckedExtended(reader, yBj_, aboveOne);
  ReadFiniteExtended(reader, refJd_);
  ReadFiniteExtended(reader, yJd_);
  PlacePoints();
  MarkApplied();
}

void TFigureSetScaler::AssignTo(TPersistent& dest) const {
  auto* d = dynamic_cast<TFigureSetScaler*>(&dest);
  if (!d) return TRsPersistent::AssignTo(dest);
  d->refBj_ = refBj_;
  d->yBj_ = yBj_;
  d->refJd_ = refJd_;
  d->yJd_ = yJd_;
  d->PlacePoints();
  d->MarkApplied();
}

}  // namespace vornak
