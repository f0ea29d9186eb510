// The rebar lines drawn on a slab sheet, all two-point lines (Qd start, Zd
// end; θ is the direction from Qd to Zd, L their distance, lengths in model
// millimetres):
//   TCustomPjLineCom  the common base: the unstored ShowRange and ShowText
//   TPjLineFj         a negative bar ("负筋"): a distribution line along the
//                     support with one representative bar across it
//   TPjLineDj/Mj      a bottom ("底筋") or top ("面筋") bar with its
//                     distribution range and break points (TCustomPjLineZj)
// Geometry (bar, hooks, range, arrows) is derived from the fields whenever
// it is asked for; the result marks a calculation writes are kept apart and
// never stored.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/figures/polygon_edges.h"
#include "drawing/shapes/tx_line.h"
#include "geometry/arc.h"
#include "slab/pj_break.h"

namespace vornak {

// The print text direction ("打印文字方向", +1 or -1): printed bar texts
// turn by their angle times it.  The desktop sets it from its settings.
int PrintTextDirection();
void SetPrintTextDirection(int direction);

class TCustomPjLineCom : public TCustomTxLine {
  VORNAK_CLASS(TCustomPjLineCom)
 public:
  using TCustomTxLine::TCustomTxLine;

  // Draw the distribution range and its arrows ("分布长度"); not stored.
  bool ShowRange() const { return showRange_; }
  void SetShowRange(bool on);
  // Draw the bar's text ("钢筋参数"); not stored.
  bool ShowText() const { return showText_; }
  void SetShowText(bool on);

  // The line's direction θ (degrees) and length L.
  Extended Theta() const;
  Extended LineLength() const;

  // Nothing when the axis points lie within 1 of each other in both
  // coordinates; else both ends are reflected and exchanged (the line keeps
  // its orientation), with one change notification.  Bars also carry their
  // end-bound values over (MirrorValues).
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;

 protected:
  // The values tied to the ends after the ends were exchanged; nothing here.
  virtual void MirrorValues(ModelPoint, ModelPoint) {}
  // The text's font (Times New Roman, blue, round(scale × 254) high) and the
  // offset h of the text from the bar (1.1 × half the height of "W"), in
  // model units.
  Font TextFont(const PaintRecord& record) const;
  Extended TextOffset(PaintRecord& record) const;
  // Text rotated to `degrees`, centred on `at`.
  void DrawText(PaintRecord& record, ModelPoint at, Extended degrees, const std::string& text) const;
  // A filled black arrow head of model points.
  void DrawArrow(PaintRecord& record, const std::array<ModelPoint, 4>& head) const;

 private:
  bool showRange_ = false;
  bool showText_ = false;
};

// ---- negative bars

// The derived points of a negative bar (model units).
struct NegativeBarShape {
  std::array<ModelPoint, 4> bar;       // P1 hook, P2, P3, P4 hook
  std::array<ModelPoint, 4> qdArrow;   // tip at Qd
  std::array<ModelPoint, 4> zdArrow;   // tip at Zd
  std::array<ModelPoint, 4> range;     // the outline of the covered band
};

class TCustomPjLineFj : public TCustomPjLineCom {
  VORNAK_CLASS(TCustomPjLineFj)
 public:
  explicit TCustomPjLineFj(TRvPersistent* owner = nullptr);

  std::string BBh;         // 板编号 number of the slab the bar belongs to
  std::string FbjGhZj;     // 分布筋数据 bar data of the distribution bars
  Extended FbjLength = 0;  // 分布筋长度 distribution-bar length, mm
  Extended WzZ = 0;        // 左端弯折 bend at the left end, mm
  Extended WzY = 0;        // 右端弯折 bend at the right end, mm
  Extended XsFb = 1;       // 分布系数 distribution coefficient

  // 负筋数据 bar data of the negative bar.
  const std::string& FjGhZj() const { return fjGhZj_; }
  void SetFjGhZj(std::string v);
  // 负筋长度 length across the support, mm.
  Extended GLength() const { return gLength_; }
  void SetGLength(Extended v);

  NegativeBarShape Shape() const;

  LogicalRect CalcBounds() const override;
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;
  // The range outline (dotted dark red), the line and both arrows, then the
  // handles.
  void PaintHandles(Canvas& canvas, int which, TDocView& view) override;
  // On the bar across the support (P2-P3).
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;

  // Snapshot after the line's: BBh, FjGhZj, FbjGhZj (strings), FbjLength,
  // GLength, WzZ, WzY, XsFb (Extended).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::string fjGhZj_;
  Extended gLength_ = 1000;
};

class TPjLineFj : public TCustomPjLineFj {
  VORNAK_CLASS(TPjLineFj)
 public:
  using TCustomPjLineFj::TCustomPjLineFj;
};

// ---- bottom and top bars

// Distribution forms (DPjLx): equal spacing (parallel bars), equal angle
// (bars radiating from a centre).
inline constexpr int32_t kEqualSpacing = 0;
inline constexpr int32_t kEqualAngle = 1;
// Layers: bottom bars 0, top bars 1.
inline constexpr int32_t kBottomLayer = 0;
inline constexpr int32_t kTopLayer = 1;

// A result mark: a segment or an arc with a tick at each end (model units).
struct ResultMark {
  bool isArc = false;
  Point p1, p2;  // the segment
  ArcRecord arc;
  std::array<Point, 2> ticks[2];  // from each end
};

// The derived points of a main bar (model units).
struct MainBarShape {
  bool arc = false;
  ArcRecord arcRecord;               // the bar of an arc bar
  std::vector<ModelPoint> polyline;  // start hook, Qd, Zd, end hook (straight bars)
  ModelPoint startHook, endHook;     // the hooks' free ends
  ModelPoint rangeStart, rangeEnd;   // handles 3 and 4
  ModelPoint rangeBase;              // handle 5: base point or rotation centre
  bool rangeArc = false;             // equal angle: the range is an arc about rangeBase
  ArcRecord rangeRecord;
  std::array<ModelPoint, 4> startArrow, endArrow;
};

class TCustomPjLineZj : public TCustomPjLineCom {
  VORNAK_CLASS(TCustomPjLineZj)
 public:
  TCustomPjLineZj(TRvPersistent* owner, int32_t layer, const char* caption);
  ~TCustomPjLineZj() override;

  std::string BBh;    // 板编号 slab number
  std::string GhZj;   // 钢筋数据 bar data
  std::string Remark;  // streamed in snapshots only
  Extended WzZ = 0;   // bend at the start, mm
  Extended WzY = 0;   // bend at the end, mm
  Extended XsCd = 1;  // 长度系数 length coefficient
  Extended XsFb = 1;  // 分布系数 distribution coefficient

  // 0 bottom, 1 top; given by the class (and the bottom/top conversion).
  int32_t Layer() const { return layer_; }
  void SetLayer(int32_t layer) { layer_ = layer; }

  TBxlx BLx() const { return bLx_; }
  // To blArc: DPjLx becomes 0, BYx the midpoint of Qd-Zd moved L/2 at
  // θ - 90°, BYBj the distance from Qd to it (a quarter circle).
  void SetBLx(TBxlx kind);
  TTxPointOff& BYx() const { return *bYx_; }  // centre of an arc bar
  Extended BYBj() const { return bYBj_; }
  // Radius of an arc bar (>= 0); a LengthB beyond the new radius - 10 is
  // brought back to it.
  void SetBYBj(Extended radius);
  int32_t DPjLx() const { return dPjLx_; }
  // 0 or 1; a change resets the range: 1000 and 1000, or 30, -30 and
  // YxLength 1000.
  void SetDPjLx(int32_t form);
  TCollectPjLineDjd& Djds() const { return *djds_; }
  // Equal spacing: extent of the range to the left / right (mm); equal
  // angle: start / end angle of the range from θ (degrees).
  Extended LengthA() const { return lengthA_; }
  void SetLengthA(Extended v);
  Extended LengthB() const { return lengthB_; }
  // Refused on an arc bar beyond BYBj - 10.
  void SetLengthB(Extended v);
  // Equal angle: distance of the rotation centre from Qd along the bar.
  Extended YxLength() const { return yxLength_; }
  void SetYxLength(Extended v);
  bool ShowJsjg() const { return showJsjg_; }
  void SetShowJsjg(bool on);

  // ---- break points
  // Appends b (owned by Djds from now on) as this bar's.
  TPjLineDjd& AddBreak(std::unique_ptr<TPjLineDjd> b);
  std::unique_ptr<TPjLineDjd> RemoveBreak(TPjLineDjd* b);
  // The first break point under the point (class null or TPjLineDjd).
  TPjLineDjd* BreakAt(ModelPoint p, const ClassInfo* cls, Extended tolerance) const;
  // False when a break point lies nearer than kMinBreakDistance to the
  // position (`except` not counted).
  bool CanPlaceBreak(Extended position, const TPjLineDjd* except = nullptr) const;
  // The position of a point on the bar as break points take it: straight
  // bars the distance from Qd along the bar; arc bars the arc length from
  // the Qd end, nothing beyond the arc or on an arc without span or radius.
  std::optional<Extended> PositionOf(ModelPoint p) const;
  ModelPoint PointAtPosition(Extended position) const;
  // Places a new break point of the kind at p as the break-point tool does:
  // the position computed once, checked as the setter would; refused with
  // "断点距离不能太近！" (through the current prompt) and null.  The undo
  // snapshot is taken before the point is added.
  TPjLineDjd* PlaceBreak(ModelPoint p, int32_t kind);

  // ---- geometry
  int32_t Grade() const;  // of GhZj, -1 when it names none
  // The arc of an arc bar (meaningful only for BLx = blArc).
  ArcRecord GetArc() const;
  MainBarShape Shape() const;

  // ---- result marks (written by the calculation)
  void ClearResultMarks();
  void AddResultSegment(ModelPoint p1, ModelPoint p2);
  void AddResultArc(const ArcRecord& arc);
  const std::vector<ResultMark>& ResultMarks() const { return marks_; }

  // Arc bars: the ends are put onto the arc (quietly).
  void UpdateFigure() override;
  LogicalRect CalcBounds() const override;
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;
  // 1 Qd, 2 Zd, 3 and 4 the ends of the range, 5 its base point or centre,
  // 6 (arc bars) the centre BYx.
  int GetHandleCount() const override { return bLx_ == TBxlx::blArc ? 6 : 5; }
  LogicalPoint GetHandlePoint(int index) const override;
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  void Translate(ModelPoint d) override;
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;
  void PropagateDocument() override;

  // Snapshot after the line's: BYx data, BLx (integer), BYBj (Extended),
  // Layer, DPjLx (integers), BBh, GhZj, Remark (strings), LengthA, LengthB,
  // YxLength, WzZ, WzY, XsCd, XsFb (Extended), ShowJsjg (Boolean), Djds.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  // Links every break point to this bar (after reading or copying).
  void LinkBreaks();

 protected:
  void MirrorValues(ModelPoint p1, ModelPoint p2) override;

 private:
  void ComputeRange(MainBarShape& s, Extended theta, Extended length) const;
  void ComputeHooks(MainBarShape& s, Extended theta) const;
  void DrawMarks(PaintRecord& record) const;

  int32_t layer_;
  TBxlx bLx_ = TBxlx::blLine;
  std::unique_ptr<TTxPointOff> bYx_;
  Extended bYBj_ = 0;
  int32_t dPjLx_ = kEqualSpacing;
  std::unique_ptr<TCollectPjLineDjd> djds_;
  Extended lengthA_ = 1000;
  Extended lengthB_ = 1000;
  Extended yxLength_ = 1000;
  bool showJsjg_ = false;
  std::vector<ResultMark> marks_;
};

class TPjLineDj : public TCustomPjLineZj {
  VORNAK_CLASS(TPjLineDj)
 public:
  explicit TPjLineDj(TRvPersistent* owner = nullptr);
};

class TPjLineMj : public TCustomPjLineZj {
  VORNAK_CLASS(TPjLineMj)
 public:
  explicit TPjLineMj(TRvPersistent* owner = nullptr);
};

}  // namespace vornak
