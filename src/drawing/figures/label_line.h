// TCustomLabelLine: a multi-line that carries a text and arrowheads at its
// ends: a leader line, and the dimension lines of coordinate systems.
// TTxLabelLine publishes it.  Arrow sizes are logical units (0.1 mm on
// paper), so heads and text keep their size whatever the drawing scale.
#pragma once

#include <memory>
#include <string>

#include "drawing/figures/mlt_line.h"
#include "persist/object/graphic_objects.h"

namespace vornak {

// The arrowheads: asAngle two wings (closed into a triangle with
// ArrowEnd), asSolid a filled triangle, asTick a short slash at 45 degrees
// (dimension lines).  Stored by name and as the position.
enum class TArrowStyle : uint8_t { asAngle = 0, asSolid = 1, asTick = 2 };
inline constexpr int kArrowStyleCount = 3;

class TCustomLabelLine : public TCustomMltLine {
  VORNAK_CLASS(TCustomLabelLine)
 public:
  explicit TCustomLabelLine(TRvPersistent* owner = nullptr);
  ~TCustomLabelLine() override;

  TRvFont& Font() const { return *font_; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  TArrowStyle ArrowStyle() const { return arrowStyle_; }
  void SetArrowStyle(TArrowStyle style);
  // The angle of the wings from the line (degrees) and their length.
  Extended ArrowJd() const { return arrowJd_; }
  void SetArrowJd(Extended degrees);
  Extended ArrowLength() const { return arrowLength_; }
  void SetArrowLength(Extended length);
  bool ArrowEnd() const { return arrowEnd_; }
  void SetArrowEnd(bool on);
  bool QdArrow() const { return qdArrow_; }
  void SetQdArrow(bool on);
  bool ZdArrow() const { return zdArrow_; }
  void SetZdArrow(bool on);

  // The edges widened by room for the text and the heads.
  LogicalRect CalcBounds() const override;
  // The edges, the heads, and the text along the middle of the first edge,
  // turned so that it reads from left to right.
  void Draw(PaintRecord& record) override;

  // Snapshot after the multi-line's: font name (string), colour, size
  // (integers), style (byte), Text (string), ArrowStyle (integer),
  // ArrowJd, ArrowLength (Extended), ArrowEnd, QdArrow, ZdArrow (Booleans).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  // The font's height on the canvas: its size in points on paper.
  int32_t TextHeight() const;
  void DrawHead(Canvas& canvas, Point tip, Point outwards) const;
  void DrawText(Canvas& canvas) const;

  std::unique_ptr<TRvFont> font_;
  std::string text_;
  TArrowStyle arrowStyle_ = TArrowStyle::asAngle;
  Extended arrowJd_ = 45;
  Extended arrowLength_ = 10;
  bool arrowEnd_ = true;
  bool qdArrow_ = true;
  bool zdArrow_ = true;
};

class TTxLabelLine : public TCustomLabelLine {
  VORNAK_CLASS(TTxLabelLine)
 public:
  using TCustomLabelLine::TCustomLabelLine;
};

}  // namespace vornak
