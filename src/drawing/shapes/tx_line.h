// Two-point lines: TCustomTxLine (start Qd, end Zd, both located points so
// the line follows the axes it was drawn on), the arrowed line, the guide
// lines of the mirror, offset and lateral-offset commands, and the marker
// point of the axis cut tool.  The two-point line is also the base of the
// slab editor's rebar lines.
#pragma once

#include <memory>

#include "drawing/figures/custom_figure.h"
#include "drawing/figures/label_line.h"
#include "drawing/figures/locating_point.h"
#include "drawing/figures/tx_point.h"

namespace vornak {

class TCustomTxLine : public TCustomFigure {
  VORNAK_CLASS(TCustomTxLine)
 public:
  explicit TCustomTxLine(TRvPersistent* owner = nullptr);
  ~TCustomTxLine() override;

  TTxPointOff& Qd() const { return *qd_; }
  TTxPointOff& Zd() const { return *zd_; }
  // Assigns the coordinates of two logical points to Qd and Zd.
  void SetLine(LogicalPoint start, LogicalPoint end);
  // The direction the move modes constrain a dragged end by (degrees): the
  // axis direction both ends keep when they keep the same one, else the
  // line's own.
  Extended ReferenceDirection() const;

  void UpdateFigure() override;
  LogicalRect CalcBounds() const override;
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;
  bool IsOnOutline(ModelPoint p, Extended tolerance) const override { return IsOnPoint(p, tolerance); }

  // Handle 1 is Qd, handle 2 is Zd.
  int GetHandleCount() const override { return 2; }
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override;
  // Both ends show the up arrow.
  HandleCursorKind HandleCursor(int) const override { return HandleCursorKind::UpArrow; }
  // The end follows the point as the view's move mode constrains it; the
  // move is refused when the end would come within 2 model units of the
  // other end.
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;

  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // The first two picks, with their definitions; fewer than two: nothing.
  void SetPoints(const std::vector<PickedPoint>& points) override;

  // Snapshot after the TCustomFigure data: Qd data, Zd data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  // The closest two ends may come.
  static constexpr Extended kMinEndDistance = 2;

 protected:
  // Both ends through f, quietly; then one change notification.
  template <class F>
  void MapEnds(F f);

 private:
  std::unique_ptr<TTxPointOff> qd_;
  std::unique_ptr<TTxPointOff> zd_;
};

class TTxLine : public TCustomTxLine {
  VORNAK_CLASS(TTxLine)
 public:
  using TCustomTxLine::TCustomTxLine;
};

// A line with arrowheads at its ends (sizes in logical units).
class TCustomArrowLine : public TCustomTxLine {
  VORNAK_CLASS(TCustomArrowLine)
 public:
  explicit TCustomArrowLine(TRvPersistent* owner = nullptr) : TCustomTxLine(owner) {}

  TArrowStyle ArrowStyle() const { return arrowStyle_; }
  void SetArrowStyle(TArrowStyle style);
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

  LogicalRect CalcBounds() const override;
  void Draw(PaintRecord& record) override;

  // Snapshot after the line's: ArrowStyle (integer), ArrowJd, ArrowLength
  // (Extended), ArrowEnd, QdArrow, ZdArrow (Booleans).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // The arrow properties every published arrow line shares.
  static std::vector<PropertyInfo> ArrowProperties();
  void SetArrowDefaults(Extended jd, Extended length, bool end, bool qdArrow);

 private:
  void DrawHead(Canvas& canvas, LogicalPoint tip, LogicalPoint from) const;

  TArrowStyle arrowStyle_ = TArrowStyle::asAngle;
  Extended arrowJd_ = 45;
  Extended arrowLength_ = 10;
  bool arrowEnd_ = true;
  bool qdArrow_ = true;
  bool zdArrow_ = true;
};

class TTxArrowLine : public TCustomArrowLine {
  VORNAK_CLASS(TTxArrowLine)
 public:
  using TCustomArrowLine::TCustomArrowLine;
};

// The mirror axis the mirror commands draw; ZzApply: mirror about it.
class TCustomMirror : public TCustomArrowLine {
  VORNAK_CLASS(TCustomMirror)
 public:
  explicit TCustomMirror(TRvPersistent* owner = nullptr);
  bool ZzApply() const { return zzApply_; }
  void SetZzApply(bool on);

  // Snapshot after the arrow line's: ZzApply (Boolean).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  bool zzApply_ = false;
};

class TTxMirror : public TCustomMirror {
  VORNAK_CLASS(TTxMirror)
 public:
  using TCustomMirror::TCustomMirror;
};

// The offset vector the offset commands draw.
class TCustomOffsetor : public TCustomMirror {
  VORNAK_CLASS(TCustomOffsetor)
 public:
  explicit TCustomOffsetor(TRvPersistent* owner = nullptr);
};

class TTxOffsetor : public TCustomOffsetor {
  VORNAK_CLASS(TTxOffsetor)
 public:
  using TCustomOffsetor::TCustomOffsetor;
};

// The guide the lateral-offset command shows across an axis.
class TCustomCrossOffsetor : public TCustomTxLine {
  VORNAK_CLASS(TCustomCrossOffsetor)
 public:
  using TCustomTxLine::TCustomTxLine;
};

class TTxCrossOffsetor : public TCustomCrossOffsetor {
  VORNAK_CLASS(TTxCrossOffsetor)
 public:
  using TCustomCrossOffsetor::TCustomCrossOffsetor;
};

// The marker point the axis cut tool leaves on the axis.
class TTxCutsetor : public TTxDefineDwd {
  VORNAK_CLASS(TTxCutsetor)
 public:
  using TTxDefineDwd::TTxDefineDwd;
};

}  // namespace vornak
