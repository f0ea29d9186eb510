// The bar line of a rebar figure: a multi-line whose vertices are segment
// labels (TTxGjBxdy: the parameter that gives the segment's length) with an
// end hook at each end (TGjHead).  Hooks are drawn by style: gsHave always,
// gsOption on screen (dotted) and in print only for grade 1, gsNone never.
//
// Hook geometry (model units): at an end E with outward direction u (from
// the neighbouring vertex to E) and normal n (u turned +90 degrees when Fx,
// else -90), a half circle of diameter Bj from E round the centre
// E + n * Bj / 2 to E + n * Bj (18 steps, half of a 36-point circle), then a
// straight tail of length Bj back along -u.  So every hook lies within
// 1.5 * Bj of its end, which is what the bounds allow for.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawing/figures/mlt_line.h"
#include "persist/object/rs_persistent.h"

namespace vornak {

enum class TGjHeadStyle : uint8_t { gsNone = 0, gsHave = 1, gsOption = 2 };
inline constexpr int kGjHeadStyleCount = 3;

// An end hook.  Published: Fx (turn to the left of the outward direction),
// Bj (size, model units, > 0), Style.
class TGjHead : public TRsPersistent {
  VORNAK_CLASS(TGjHead)
 public:
  explicit TGjHead(TRvPersistent* owner = nullptr) : TRsPersistent(owner) {}

  bool Fx() const { return Fx_; }
  void SetFx(bool on);
  Extended Bj() const { return Bj_; }
  // Only finite values above 0.
  void SetBj(Extended size);
  TGjHeadStyle Style() const { return Style_; }
  void SetStyle(TGjHeadStyle style);

  // Snapshot: Fx (Boolean), Bj (Extended), Style (integer).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  bool Fx_ = true;                              // 方向 hook direction
  Extended Bj_ = 10;                            // 半径 hook size, model units
  TGjHeadStyle Style_ = TGjHeadStyle::gsOption;  // 样式 when it is drawn
};

// A vertex of a bar line; its Caption names the parameter whose value is the
// length of the segment that starts here.
class TTxGjBxdy : public TTxPolygonBxdy {
  VORNAK_CLASS(TTxGjBxdy)
 public:
  explicit TTxGjBxdy(TRvPersistent* owner = nullptr) : TTxPolygonBxdy(owner) {}

  int32_t Kind() const { return Kind_; }
  void SetKind(int32_t kind) { Kind_ = kind; }
  Extended Length() const { return Length_; }
  // The length shown on the segment ("0.##"); notifies when it differs.
  void SetLength(Extended length);
  // Empty until a length was set: the segment then shows its caption.
  const std::string& LengthText() const { return LengthText_; }
  // "(%1.2g,%1.2g,%s)": the point and the caption.
  std::string DisplayText() const;

  // Snapshot after the vertex data: the kind (integer), the length (Extended).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  int32_t Kind_ = 1;      // kind number
  Extended Length_ = 1;   // 长度 segment length, mm
  std::string LengthText_;
};

// The segment labels of one bar line, as a list of their own (a bar line
// keeps its labels in the multi-line's DDList, whose item class it sets to
// TTxGjBxdy: the stream frames a list without naming its class).
class TTxCollectGjBxdy : public TTxCollectBxdy {
  VORNAK_CLASS(TTxCollectGjBxdy)
 public:
  explicit TTxCollectGjBxdy(TRvPersistent* owner = nullptr);
};

class TCustomGjLine : public TCustomMltLine {
  VORNAK_CLASS(TCustomGjLine)
 public:
  // Caption "钢筋", pen width 6, grade 1, print flag off.
  explicit TCustomGjLine(TRvPersistent* owner = nullptr);
  ~TCustomGjLine() override;

  // The segment label of vertex i; null for a vertex of another class (a
  // snapshot may name any vertex class).
  TTxGjBxdy* Label(int i) const { return dynamic_cast<TTxGjBxdy*>(&DDList().Vertex(i)); }
  TGjHead& HStart() const { return *HStart_; }
  TGjHead& HXLast() const { return *HXLast_; }
  int32_t Gh() const { return Gh_; }
  void SetGh(int32_t grade);
  bool PrintFlag() const { return PrintFlag_; }
  void SetPrintFlag(bool on);

  // The computed polylines, model units: the body through the vertices (arc
  // edges flattened), and each hook; a hook is empty when the line has
  // fewer than two vertices or its end segment has no length.  In print the
  // hooks sit at the ends of the printed span.
  std::vector<ModelPoint> BodyPoints() const;
  // The body through vertices first..last only.
  std::vector<ModelPoint> BodyPoints(int first, int last) const;
  // The vertices the bar runs between: all of them on screen; in print the
  // end segments whose applied length is 0 (legs the bar does not have) are
  // left out, with their length texts.
  std::pair<int, int> PrintedSpan() const;
  std::vector<ModelPoint> StartHookPoints() const;
  std::vector<ModelPoint> EndHookPoints() const;
  // Whether a head of that style is drawn now.
  bool HeadDrawn(const TGjHead& head) const;

  // The polyline's bounds widened by 1.5 times the larger Bj.
  LogicalRect CalcBounds() const override;
  // The body (in print without zero-length end segments, and within the
  // printed span), the hooks that
  // are drawn, then the segments' length texts (captions for the caption
  // purposes).
  void Draw(PaintRecord& record) override;

  // Snapshot after the multi-line's: start head, end head, Gh (integer),
  // print flag (Boolean).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::vector<ModelPoint> HookAt(bool atStart, const TGjHead& head) const;
  void DrawHook(Canvas& canvas, const std::vector<ModelPoint>& hook, bool dotted) const;
  void DrawLengths(PaintRecord& record) const;
  void SetBesideLeg(LogicalPoint& at, TextAlign& align) const;

  std::unique_ptr<TGjHead> HStart_;
  std::unique_ptr<TGjHead> HXLast_;
  int32_t Gh_ = 1;          // 级别 grade number
  bool PrintFlag_ = false;  // painting for print
};

// Published: DDList, PPen, HStart, HXLast.
class TGjLine : public TCustomGjLine {
  VORNAK_CLASS(TGjLine)
 public:
  using TCustomGjLine::TCustomGjLine;
};

}  // namespace vornak
