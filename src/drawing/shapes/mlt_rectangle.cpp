// The one-point rectangle: its kinds, painting and snapshot.
#include "drawing/shapes/mlt_rectangle.h"

#include <algorithm>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/snapshot_values.h"
#include "persist/stream/value_stream.h"

namespace vornak {

// The position of each name is its TRectType value, which is stored, so this order must stay the
// same as the enum.
std::vector<std::string> RectTypeNames() { return {"rtRect", "rtRound", "rtEllips"}; }

const ClassInfo& TCustomMltRectangle::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomMltRectangle, TCustomSRectangle>("TCustomMltRectangle");
  return info;
}

const ClassInfo& TTxMLtRectangle::StaticClassInfo() {
  using T = TTxMLtRectangle;
  // Only frame type, Yd, the sizes (spelled TXWidth/TXHeight), pen and brush are published;
  // FrameType defaults to 0, rtRect.
  static const ClassInfo info = ClassInfo::Of<T, TCustomMltRectangle>(
      "TTxMLtRectangle", {Property::Enumeration<T>("FrameType", RectTypeNames(), &T::FrameType, &T::SetFrameType, 0),
                          Property::Object<T>("Yd", &T::Yd),
                          Property::Float<T>("TXWidth", &T::TXWidth, &T::SetTXWidth),
                          Property::Float<T>("TXHeight", &T::TXHeight, &T::SetTXHeight),
                          TCustomFigure::PenProperty(), TCustomFigure::BrushProperty()});
  return info;
}

void TCustomMltRectangle::SetFrameType(TRectType type) {
  // Values at or above kRectTypeCount are ignored, and the kind stays as it was.
  if (static_cast<int>(type) < kRectTypeCount) SetPlainField(*this, frameType_, type);
}

void TCustomMltRectangle::DrawKind(Canvas& canvas) const {
  // Each kind is drawn into the box's bounds as computed at this moment.
  const LogicalRect box = CalcBounds();
  switch (frameType_) {
    case TRectType::rtRect: canvas.Rectangle(box); break;
    case TRectType::rtRound: {
      // Corners rounded by a quarter of the shorter side.
      const int32_t corner = std::min(box.Width(), box.Height()) / 4;
      // A box 80 wide and 40 high gives 40 / 4 = 10, used for both corner extents.
      canvas.RoundRect(box, corner, corner);
      break;
    }
    case TRectType::rtEllips: canvas.Ellipse(box); break;
  }
}

void TCustomMltRectangle::Draw(PaintRecord& record) { DrawKind(record.canvas); }

// The outline draws the same shape as the painting, so it matches each kind.
void TCustomMltRectangle::DrawOutline(PaintRecord& record) { DrawKind(record.canvas); }

void TCustomMltRectangle::WriteData(ValueWriter& writer) const {
  TCustomSRectangle::WriteData(writer);
  // The kind comes after the box's data, as one byte; ReadData reads it back in the same place.
  WriteSnapshotByte(writer, static_cast<uint8_t>(frameType_));
}

void TCustomMltRectangle::ReadData(ValueReader& reader) {
  TCustomSRectangle::ReadData(reader);
  ReadEnumByte(reader, frameType_, kRectTypeCount);
}

void TCustomMltRectangle::AssignTo(TPersistent& dest) const {
  TCustomSRectangle::AssignTo(dest);
  // The kind is copied only when the destination is also such a rectangle.
  if (auto* r = dynamic_cast<TCustomMltRectangle*>(&dest)) r->frameType_ = frameType_;
}

}  // namespace vornak
