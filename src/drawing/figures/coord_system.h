// TTxFoundZbx: a coordinate system of named structural axes.  Its
// definition (ZZDef) lists the axes with their spacings; from it the system
// generates its axis lines (FirstAxes: the horizontal axes of a rectangular
// system, the arcs of an arc system; SecondAxes: the vertical or radial
// axes) and its dimension chains (DimensionLines), rebuilt on every update
// and never stored.  Located points ask it for the point at offsets from two
// named axes and for the nearest axes to a point.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/figures/axes.h"
#include "drawing/figures/axis_definitions.h"
#include "drawing/figures/label_line.h"

namespace vornak {

// The dimension lines of a coordinate system (derived, never stored).
class TTxCollectZzLabel : public CheckedList<TRvSameClassList, TTxLabelLine> {
  VORNAK_CLASS(TTxCollectZzLabel)
 public:
  explicit TTxCollectZzLabel(TRvPersistent* owner = nullptr);
  TTxLabelLine& Line(int i) const { return At(i); }
  bool CanSetCaption(std::string&) override { return true; }
  // As the axes: a change stays with the line.
  void Changed() override {}
};

// The two kinds (Lx), as stored.
enum class SystemKind : int32_t { Rectangular = 0, Arc = 1 };

// Published: Caption (default "坐标系编号"), Showed (default true), Lx, yd
// (the origin, a located point), Xzjd (rotation, degrees), ZZDef.  Changing
// Lx replaces the definition by an empty one of the other kind; giving ZZDef
// a definition of the other kind switches Lx.  Not transformable.
class TTxFoundZbx : public TCustomFigure, public CoordSystemInterface {
  VORNAK_CLASS(TTxFoundZbx)
 public:
  explicit TTxFoundZbx(TRvPersistent* owner = nullptr);
  ~TTxFoundZbx() override;

  bool Showed() const { return showed_; }
  void SetShowed(bool on);
  int32_t Lx() const { return static_cast<int32_t>(kind_); }
  void SetLx(int32_t kind);
  bool IsArcSystem() const { return kind_ == SystemKind::Arc; }
  TTxPointOff& Yd() const { return *yd_; }
  Extended Xzjd() const { return xzjd_; }
  void SetXzjd(Extended degrees);
  TCustomZbxDef& ZZDef() const { return *definition_; }
  void SetZZDef(const TCustomZbxDef* definition);
  // The definition as its kind, or null for the other kind.
  TTxDefZjZbx* Rectangular() const { return dynamic_cast<TTxDefZjZbx*>(definition_.get()); }
  TTxDefHZbx* ArcDefinition() const { return dynamic_cast<TTxDefHZbx*>(definition_.get()); }

  // ---- derived
  TTxCollectZz& FirstAxes() const { return *firstAxes_; }
  TTxCollectZz& SecondAxes() const { return *secondAxes_; }
  TTxCollectZzLabel& DimensionLines() const { return *dimensionLines_; }
  // The box of every generated axis, model units; empty before a build.
  const Box& Extent() const { return extent_; }
  // No more axes than this are built from one list.
  static constexpr int kMaxAxesPerList = 1000;

  // Regenerates the axes and dimension lines from the definition; the
  // document's views first let go of the old ones.
  void BuildAxes();

  // ---- queries (CoordSystemInterface)
  std::optional<AxisPoint> PointAtOffsets(const std::string& horizontal, const std::string& vertical,
                                          Extended verticalOffset,
                                          Extended horizontalOffset) const override;
  std::optional<AxisOffsets> NearestAxes(ModelPoint p) const override;
  // A carrier d from the named axis (FirstAxes, then SecondAxes): a straight
  // axis shifted across by d millimetres (to the left for d > 0), a
  // concentric arc of radius R + d millimetres, a radial axis of an arc
  // system turned about the centre by d degrees (counter-clockwise for
  // d > 0); null when there is none.
  std::unique_ptr<TTxFoundBx> AuxCarrier(const std::string& name, Extended d) const;
  // The d of AuxCarrier that lies `distance` millimetres from the named axis
  // at the point `at`: the distance itself, but for a radial axis of an arc
  // system the turn in degrees whose arc at the radius of `at` is that long.
  // Nothing for a missing axis or, on a radial axis, at the centre.
  std::optional<Extended> AuxOffset(const std::string& name, Extended distance, ModelPoint at) const;
  // The carrier of the named axis of one list, or null.
  const TTxFoundBx* AxisCarrier(const std::string& name, bool first) const;
  // The centre of an arc system (its origin).
  ModelPoint Centre() const { return yd_->Point(); }

  // ---- figure
  // The origin follows its definition, then the axes are rebuilt.
  void UpdateFigure() override;
  void SetDocument(TDocument* doc) override;
  void PropagateDocument() override;
  // The axes' and dimension lines' bounds, or the outline of the extent.
  LogicalRect CalcBounds() const override;
  // With Showed: the axes and dimension lines when both lists have axes,
  // otherwise the outline of the extent.
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;
  // On an axis or a dimension line.
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;
  // The axis of the class under the point (for look-ups by axis).
  TTxFoundZx* AxisAt(ModelPoint p, Extended tolerance) const;
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;

  // Snapshot after the TCustomFigure data: Showed (Boolean), Lx (integer),
  // yd data, Xzjd (Extended), the definition's data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  const TTxFoundBx* AnyAxisCarrier(const std::string& name) const;
  void ForgetDerivedItems();
  void BuildRectangular(const TTxDefZjZbx& definition);
  void BuildArcs(const TTxDefHZbx& definition);
  // A new or merged axis; `position` in system units decides merging.
  TTxFoundZx* AddAxis(TTxCollectZz& list, const TTxDefZxItem& item, Extended position,
                      std::unique_ptr<TTxFoundBx> carrier, bool lengthenAtEnd);
  void AddDimension(Point from, Point to, const std::string& text, std::optional<ArcRecord> arc = std::nullopt);
  // System coordinates (rotation Xzjd about the origin, then yd) of a local point.
  Point ToWorld(Point local) const;
  // The box of the axes; without axes, the box of the default ranges.
  void ComputeExtent(const Box& fallback);

  bool showed_ = true;
  SystemKind kind_ = SystemKind::Rectangular;
  std::unique_ptr<TTxPointOff> yd_;
  Extended xzjd_ = 0;
  std::unique_ptr<TCustomZbxDef> definition_;
  std::unique_ptr<TTxCollectZz> firstAxes_;
  std::unique_ptr<TTxCollectZz> secondAxes_;
  std::unique_ptr<TTxCollectZzLabel> dimensionLines_;
  Box extent_;
  // The axes built so far with their list and position, for merging names.
  struct BuiltAxis {
    const TTxCollectZz* list;
    TTxFoundZx* axis;
    Extended position;
  };
  std::vector<BuiltAxis> built_;
};

// The coordinate systems of a drawing sheet.  A system added or renamed to
// a name another system has (ignoring case) is renamed "Zb" + the smallest
// free number.
class TTxCollectZbx : public CheckedList<TRvSameClassList, TTxFoundZbx> {
  VORNAK_CLASS(TTxCollectZbx)
 public:
  explicit TTxCollectZbx(TRvPersistent* owner = nullptr);
  TTxFoundZbx& System(int i) const { return At(i); }
  int Add(std::unique_ptr<TRvPersistent> item) override;
  void Insert(int index, std::unique_ptr<TRvPersistent> item) override;
  // A taken name becomes "Zb" + n instead of asking.
  bool CanSetCaption(std::string& caption) override;
  // "Zb" + the smallest n >= 1 that no system is called.
  std::string FreeName() const;

 private:
  void MakeNameUnique(TRvPersistent& item);
};

}  // namespace vornak
