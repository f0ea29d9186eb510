// TCustomFigure: a document item with a caption, pen, brush and scale whose
// geometry is in model units, converted to logical units (0.1 mm on paper,
// y up) through the chain of enclosing figure sets:
//   EffectiveScale(F) = EffectiveScale(S) * S.Scale      (1 without a set S)
//   unit              = GetUnitFactor(S)                (10 for a top set of
//                       millimetres, UnitKind 1; else 1)
//   OriginX(F)        = EffectiveScale(S) * unit * S.Yd.x + OriginX(S)
//   ToLogicalX(x)     = x * unit * EffectiveScale(F) + OriginX(F)
// Painting goes through the canvas with a PaintRecord; handles are the eight
// points of the bounds unless a shape says otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/doc_item.h"
#include "drawing/doc_view.h"
#include "drawing/figure_interfaces.h"
#include "drawing/picked_point.h"
#include "geometry/geometry_types.h"
#include "persist/object/graphic_objects.h"

namespace vornak {

class TCustomFigureSet;

// What Draw gets: the canvas (pen and brush already the figure's), the view
// painted for, the clip rectangle, the figure's origin in logical units, the
// logical units per device pixel and the logical units per model unit.
struct PaintRecord {
  Canvas& canvas;
  TDocView& view;
  LogicalRect clip;
  Extended originX = 0;
  Extended originY = 0;
  Extended ratio = 1;
  Extended scale = 1;
  PaintPurpose purpose = PaintPurpose::Normal;
};

class TCustomFigure : public TDocItem, public FigureInterface {
  VORNAK_CLASS(TCustomFigure)
 public:
  explicit TCustomFigure(TRvPersistent* owner = nullptr);
  ~TCustomFigure() override;

  // ---- fields
  int32_t FigureUsesType() const { return figureUsesType_; }
  // A usage code descendants interpret (element colours of the slab editor).
  virtual void SetFigureUsesType(int32_t code);
  const std::string& Caption() const { return caption_; }
  // Trims; a change of letter case only, or one the owning list refuses,
  // changes nothing; the owning list re-keys the figure.
  void SetCaption(std::string caption);
  std::string GetCaption() const override { return caption_; }
  TRvPen& PPen() const { return *pen_; }
  TRvBrush& PBrush() const { return *brush_; }
  Extended Scale() const { return scale_; }
  // Only finite values above 0.
  void SetScale(Extended scale);

  // The published properties descendants choose from.
  static PropertyInfo CaptionProperty();
  static PropertyInfo FigureUsesTypeProperty();
  static PropertyInfo PenProperty();
  static PropertyInfo BrushProperty();
  static PropertyInfo ScaleProperty();

  // ---- coordinate chain (see the top of this file)
  // The nearest figure set among the owners, or null (not owned).
  TCustomFigureSet* OwnerSet() const;
  Extended EffectiveScale() const;
  virtual Extended GetUnitFactor() const;
  Extended OriginX() const;
  Extended OriginY() const;
  // Conversions return their input when the result is not a finite number.
  Extended ToLogicalX(Extended x) const;
  Extended ToLogicalY(Extended y) const;
  Extended ToLogicalLength(Extended d) const;
  Extended ToModelX(Extended x) const;
  Extended ToModelY(Extended y) const;
  Extended ToModelLength(Extended d) const;
  // Rounded to logical units; and back.
  LogicalPoint ToLogical(ModelPoint p) const;
  ModelPoint ToModel(LogicalPoint p) const;
  // A model box in logical units (normalised); empty for an empty box.
  LogicalRect LogicalBox(const Box& box) const;

  // ---- change notification
  // Unless loading or locked: with the figure locked, Changing and the
  // update (NotifyChanged), then the owner's Changed (which reaches the
  // enclosing sets and lets them update in turn).
  void Changed() override;
  // The update: with the figure locked, UpdateFigure, then UpdateBounds.
  void NotifyChanged() override;
  // Recomputes what follows from the definition (located points, carriers).
  virtual void UpdateFigure() {}

  // ---- painting
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;
  // The shape with the figure's pen and brush; abstract.
  virtual void Draw(PaintRecord& record) = 0;
  // The shape with the outline pen; abstract.
  virtual void DrawOutline(PaintRecord& record) = 0;
  // Nothing when the clip is not empty and misses the bounds; else Draw with
  // the figure's pen and brush (restored even when Draw fails).
  virtual void PaintNormal(Canvas& canvas, TDocView& view, const LogicalRect& clip,
                           PaintPurpose purpose = PaintPurpose::Normal);
  // DrawOutline with PPen turned into a black, 1-pixel, dotted not-xor pen.
  virtual void PaintXor(Canvas& canvas, TDocView& view, const LogicalRect& clip);
  void PaintOutline(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;
  // Inverts a square of 16/zoom + 2 logical units around each handle.
  void PaintHandles(Canvas& canvas, int which, TDocView& view) override;
  virtual bool IntersectsRect(const LogicalRect& rect) const;

  // ---- handles (1-based)
  virtual int GetHandleCount() const { return 8; }
  // 1 top-left, 2 top-middle, 3 top-right, 4 right-middle, 5 bottom-right,
  // 6 bottom-middle, 7 bottom-left, 8 left-middle of the bounds (top is
  // the larger y: logical y grows upwards).
  virtual LogicalPoint GetHandlePoint(int index) const;
  // The handle point in the view's pixels, widened by 3 on each side.
  virtual DeviceRect GetHandleRect(int index, const TDocView& view) const;
  // The handle under the logical point, 0 when none.
  int HandleAtPoint(LogicalPoint p, const TDocView& view) const;
  // With handlesOnly whether a handle is under the point, else IsOnPoint of
  // the model point with the view's hit tolerance.
  bool HitTest(LogicalPoint p, const TDocView& view, bool handlesOnly) override;

  // ---- geometry (points in the figure's own model frame)
  // Whether the point lies on the figure, within `tolerance` model units;
  // here: inside the bounds.
  virtual bool IsOnPoint(ModelPoint p, Extended tolerance) const;
  // Whether the point lies on the figure's outline; false here.
  virtual bool IsOnOutline(ModelPoint, Extended /*tolerance*/) const { return false; }
  // Moves the figure's reference point to p (and updates).
  void PlaceAt(TDocView* view, ModelPoint p) override;
  // Translation by logical offsets: Translate by their model lengths.
  void MoveBy(TDocView* view, Extended dx, Extended dy) override;
  // Translation in model units; shapes move their points.
  virtual void Translate(ModelPoint) {}
  // Rotates by `angle` (radians) about `centre` and scales the offsets from
  // it by (sx, sy); nothing here.
  virtual void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy);
  // Reflects across the line p1-p2; nothing here.
  virtual void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view);
  // Takes the points a point-picking tool collected; nothing here.
  virtual void SetPoints(const std::vector<PickedPoint>&) {}
  // Moves the outline outwards by v (inwards when negative); false when the
  // figure has no outline to expand.
  virtual bool ExpandOutline(Extended) { return false; }

  // Snapshot after the TDocItem data: FigureUsesType (integer), Caption
  // (string), Scale (Extended), brush colour (integer), brush style (byte),
  // pen colour (integer), pen width (integer), pen style (byte), pen mode
  // (byte).  Values outside a setter's range are not taken.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // The record for painting on a canvas: origin, ratio and scale.
  PaintRecord MakeRecord(Canvas& canvas, TDocView& view, const LogicalRect& clip,
                         PaintPurpose purpose) const;
  // A model point or length on the canvas (logical units, rounded).
  LogicalPoint Logical(ModelPoint p) const { return ToLogical(p); }
  int32_t LogicalLength(Extended d) const;
  // Sets the pen and brush of the canvas from the figure's.
  void ApplyPenAndBrush(Canvas& canvas) const;

 private:
  int32_t figureUsesType_ = 0;
  std::string caption_;
  std::unique_ptr<TRvPen> pen_;
  std::unique_ptr<TRvBrush> brush_;
  Extended scale_ = 1;
};

// The nearest figure set among the owners of obj, or null: the set in
// whose children's coordinates obj's points lie.
TCustomFigureSet* FindOwnerSet(const TRvPersistent& obj);

// Logical coordinates stay within a billion units (100 km of paper), so
// that widening a rectangle never overflows.
inline constexpr Extended kLogicalLimit = 1e9L;
// v rounded to logical units within +-kLogicalLimit (0 when not finite).
int32_t RoundToLogical(Extended v);

// A canvas font `height` logical units high (the character height).
Font LogicalFont(std::string name, int32_t height, Color color);

// The canvas pen and brush of the platform's pen and brush objects.
Pen ToPen(const TRvPen& pen);
Brush ToBrush(const TRvBrush& brush);

}  // namespace vornak
