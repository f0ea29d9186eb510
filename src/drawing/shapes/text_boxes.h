// Framed boxes and the text box: TCustomSRectangle (an axis-parallel box
// whose top-left corner is Yd -- the lower-left one for the parameter boxes
// of templates, see YdCorner -- TXWidth wide and TXHeight high, framed on
// the sides of Frame), TCustomERectangle (a turned box: centre Yd, half
// sizes YWidth and YHeight, rotation Xzjd) and TCustomTxText, the text box
// ("文字框") on the turned box.  Lengths in model units, angles in degrees.
#pragma once

#include <array>
#include <memory>

#include "drawing/figures/custom_figure.h"
#include "drawing/figures/tx_point.h"
#include "drawing/shapes/box_text.h"

namespace vornak {

class TCustomSRectangle : public TCustomFigure {
  VORNAK_CLASS(TCustomSRectangle)
 public:
  explicit TCustomSRectangle(TRvPersistent* owner = nullptr);
  ~TCustomSRectangle() override;

  TTxPointOff& Yd() const { return *yd_; }
  Extended TXWidth() const { return txWidth_; }
  void SetTXWidth(Extended v);  // > 0
  Extended TXHeight() const { return txHeight_; }
  void SetTXHeight(Extended v);  // > 0
  uint8_t Frame() const { return frame_; }
  void SetFrame(uint8_t sides);
  // The alignment of the text descendants show (kept here: it leads the
  // snapshot).
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // The box in model units.
  Box ModelBox() const;

  void UpdateFigure() override;
  LogicalRect CalcBounds() const override;
  // The frame sides with the pen.
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;
  bool IsOnOutline(ModelPoint p, Extended tolerance) const override;
  // The eight handles of the bounds; a corner moves two edges, a side one.
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  // Moves the box's centre as the transform moves it and scales the sizes;
  // the box stays axis-parallel, so a turn keeps it centred where its
  // centre went.  Scales that are not both positive do nothing.
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // One pick: the corner; two: the box they span.
  void SetPoints(const std::vector<PickedPoint>& points) override;

  // Snapshot after the TCustomFigure data: Alignment (1 byte), Yd data,
  // TXWidth, TXHeight (Extended), Frame (1 byte).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // The corner of the box Yd stands for.  Labels and plain boxes keep their
  // top-left corner; the parameter boxes of templates their lower-left one,
  // which their stored files hold.  Set once by a constructor.
  enum class YdCorner : uint8_t { TopLeft, BottomLeft };
  void SetYdCorner(YdCorner corner) { ydCorner_ = corner; }
  // The box's corners (-,-), (+,-), (+,+), (-,+) in logical units.
  void LogicalCorners(LogicalPoint (&corners)[4]) const;
  // Sets the box from two model corners (no notification).
  void SpanCorners(ModelPoint a, ModelPoint b);

 private:
  std::unique_ptr<TTxPointOff> yd_;  // the corner ydCorner_ names, model units
  YdCorner ydCorner_ = YdCorner::TopLeft;
  Extended txWidth_ = 100;
  Extended txHeight_ = 100;
  uint8_t frame_ = kAllFrameSides;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

class TTxSRectangle : public TCustomSRectangle {
  VORNAK_CLASS(TTxSRectangle)
 public:
  using TCustomSRectangle::TCustomSRectangle;
};

class TCustomERectangle : public TCustomFigure {
  VORNAK_CLASS(TCustomERectangle)
 public:
  explicit TCustomERectangle(TRvPersistent* owner = nullptr);
  ~TCustomERectangle() override;

  TTxPointOff& Yd() const { return *yd_; }
  Extended YWidth() const { return yWidth_; }
  void SetYWidth(Extended v);  // > 0
  Extended YHeight() const { return yHeight_; }
  void SetYHeight(Extended v);  // > 0
  Extended Xzjd() const { return xzjd_; }
  void SetXzjd(Extended degrees);
  uint8_t Frame() const { return frame_; }
  void SetFrame(uint8_t sides);
  std::array<ModelPoint, 4> Corners() const;

  void UpdateFigure() override;
  LogicalRect CalcBounds() const override;
  // The box filled with the brush, then its frame sides with the pen.
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;
  // 1..8 round the box from corner (-,-), 9 the centre.
  int GetHandleCount() const override { return 9; }
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override { return index == 9 ? yd_.get() : nullptr; }
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // One pick: the centre; two: the unturned box they span.
  void SetPoints(const std::vector<PickedPoint>& points) override;

  // Snapshot after the TCustomFigure data: Yd data, YWidth, YHeight, Xzjd
  // (Extended), Frame (1 byte).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  void LogicalCorners(LogicalPoint (&corners)[4]) const;
  // Sets the half sizes without notification (descendants' defaults).
  void SetHalfSizes(Extended w, Extended h);
  void DrawBoxAndFrame(Canvas& canvas, bool fill) const;

 private:
  std::unique_ptr<TTxPointOff> yd_;
  Extended yWidth_ = 1000;
  Extended yHeight_ = 1000;
  Extended xzjd_ = 0;
  uint8_t frame_ = kAllFrameSides;
};

class TTxERectangle : public TCustomERectangle {
  VORNAK_CLASS(TTxERectangle)
 public:
  using TCustomERectangle::TCustomERectangle;
};

class TPjERectangle : public TTxERectangle {
  VORNAK_CLASS(TPjERectangle)
 public:
  using TTxERectangle::TTxERectangle;
};

// The text box: "标注" in "Times New Roman", 2000 x 800, unframed.
class TCustomTxText : public TCustomERectangle, public BoxText {
  VORNAK_CLASS(TCustomTxText)
 public:
  explicit TCustomTxText(TRvPersistent* owner = nullptr);
  ~TCustomTxText() override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // With AutoSize the box first fits the text; then the box unless
  // Transparent, and the text: in the box when unturned, else along its
  // top edge turned with it.
  void Draw(PaintRecord& record) override;
  // A uniform scale also scales the font.
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;

  // Snapshot after the box's: font name (string), colour, size (integers),
  // style (1 byte), Alignment (1 byte), Transparent, AutoSize, WordWrap
  // (Booleans), Text (string).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  void FitToText(Canvas& canvas);

  TAlignment alignment_ = TAlignment::taLeftJustify;
};

class TTxText : public TCustomTxText {
  VORNAK_CLASS(TTxText)
 public:
  using TCustomTxText::TCustomTxText;
};

class TPjText : public TTxText {
  VORNAK_CLASS(TPjText)
 public:
  using TTxText::TTxText;
};

// The published Frame and Alignment properties of the boxes.
std::vector<std::string> FrameSideNames();
std::vector<std::string> AlignmentNames();

}  // namespace vornak
