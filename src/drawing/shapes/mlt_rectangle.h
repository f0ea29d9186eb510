// The one-point rectangle ("正矩形"): an axis-parallel box (TCustomSRectangle,
// top-left corner Yd, TXWidth x TXHeight model units) drawn as a rectangle,
// a rounded rectangle or an ellipse filling the box, by FrameType.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/shapes/text_boxes.h"

namespace vornak {

// The kinds of box a rectangle draws, stored by these names; never reorder.
enum class TRectType : uint8_t { rtRect, rtRound, rtEllips };
inline constexpr int kRectTypeCount = 3;
std::vector<std::string> RectTypeNames();

class TCustomMltRectangle : public TCustomSRectangle {
  VORNAK_CLASS(TCustomMltRectangle)
 public:
  using TCustomSRectangle::TCustomSRectangle;

  TRectType FrameType() const { return frameType_; }
  void SetFrameType(TRectType type);

  // The box filled with the brush and outlined with the pen, in its kind.
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;

  // Snapshot after the box's: FrameType (1 byte).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  void DrawKind(Canvas& canvas) const;

  TRectType frameType_ = TRectType::rtRect;
};

class TTxMLtRectangle : public TCustomMltRectangle {
  VORNAK_CLASS(TTxMLtRectangle)
 public:
  using TCustomMltRectangle::TCustomMltRectangle;
};

}  // namespace vornak
