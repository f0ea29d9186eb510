// Tools that create items from collected points.  TAddDocItemTool makes an
// item of its ItemClass from the points; TPosMltPointTool collects any
// number of points (straight or, in arc mode, arc edges through a middle
// point); TPosTwoPointTool collects two, with a minimum length and a
// continuous mode that chains segments.  The rubber band that shows the
// points collected so far belongs to the tool and is painted by it: it is
// never part of the document, so deleting, cutting, undoing, saving or
// selecting in the document cannot reach it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "drawing/doc_tool.h"
#include "drawing/picked_point.h"

namespace vornak {

class TCustomFiguresDoc;
class TDocItem;
class TTxMltLine;

class TAddDocItemTool : public TDocTool {
 public:
  using TDocTool::TDocTool;
  // Creates an item of ItemClass, adds it to the document at no point
  // (after an undo snapshot), gives it the points and selects it.
  virtual void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points);
  // The item the last CreateFromPoints made (owned by the document), or null.
  TDocItem* LastCreated() const { return lastCreated_; }

 protected:
  TDocItem* lastCreated_ = nullptr;  // owned by the document
};

// One click places a new item of ItemClass at the snapped point (after an
// undo snapshot) and selects it.  A figure takes the click as its one
// picked point, so it keeps the axes' definition of that place.
class TOnePointTool : public TAddDocItemTool {
 public:
  using TAddDocItemTool::TAddDocItemTool;
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
};

class TPosMltPointTool : public TAddDocItemTool {
 public:
  explicit TPosMltPointTool(const ClassInfo* itemClass = nullptr);
  ~TPosMltPointTool() override;

  // In drawing mode: the snapped point, constrained by the view's move mode
  // relative to the last point, is added.
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
  void MouseMove(TDocView& view, ShiftState shift, DevicePoint p) override;
  void MouseUp(TDocView& view, ShiftState shift, DevicePoint p) override;
  // The point equal to the last one removes it (back one point); equal to
  // the first one finishes; in arc mode every other point is an arc's
  // middle; otherwise it is appended.
  virtual void AddPoint(TDocView& view, const PickedPoint& p);
  // AddPoint with the last point.
  void BackOnePoint(TDocView& view);
  // With more than one point, CreateFromPoints; the points are forgotten.
  void Finish(TDocView& view) override;
  // Both forget the points collected.
  void Activate(TDocView& view) override;
  void Deactivate(TDocView& view) override;
  // The rubber band and the line from its anchor to RubberEnd, in not-xor.
  void Paint(Canvas& canvas, TDocView& view, const DeviceRect& clip) override;

  const std::vector<PickedPoint>& Points() const { return points_; }
  // The line through the points, or null while no point is collected.
  const TTxMltLine* RubberBand() const { return band_.get(); }
  // The logical point the rubber line starts from.
  LogicalPoint Anchor() const { return anchor_; }
  // Where it runs to: the point a press would add there, snapped and
  // constrained by the view's move mode.
  LogicalPoint RubberEnd() const { return rubberEnd_; }

  int RubberWidth() const { return rubberWidth_; }
  void SetRubberWidth(int width) { rubberWidth_ = width; }
  bool AllowArc() const { return allowArc_; }
  void SetAllowArc(bool on) { allowArc_ = on; }
  bool ArcMode() const { return arcMode_; }
  void SetArcMode(bool on);
  bool ExpectArcMiddle() const { return expectArcMiddle_; }

 protected:
  // Forgets the points and the band.
  void Restart();
  // The band follows the points.
  void RebuildBand(TDocView& view);
  TCustomFiguresDoc* FiguresDoc(TDocView& view) const;
  // The snapped pick at the pointer, constrained by the move mode.
  PickedPoint ConstrainedPick(TDocView& view);

  std::vector<PickedPoint> points_;
  std::unique_ptr<TTxMltLine> band_;
  std::optional<ModelPoint> arcMiddle_;
  LogicalPoint anchor_;
  LogicalPoint rubberEnd_;
  int rubberWidth_ = 1;
  bool allowArc_ = false;
  bool arcMode_ = false;
  bool expectArcMiddle_ = true;

 private:
  void AppendArcEnd(TDocView& view, const PickedPoint& p);
};

class TPosTwoPointTool : public TPosMltPointTool {
 public:
  using TPosMltPointTool::TPosMltPointTool;
  // After the second point: a segment shorter than MinLength is dropped,
  // otherwise the item is created.
  void AddPoint(TDocView& view, const PickedPoint& p) override;
  // Creates from two points, then chains (continuous mode) or restarts.
  void Finish(TDocView& view) override;

  Extended MinLength() const { return minLength_; }
  void SetMinLength(Extended length) { minLength_ = length; }
  bool ContinuousAllowed() const { return continuousAllowed_; }
  void SetContinuousAllowed(bool on) { continuousAllowed_ = on; }
  bool Continuous() const { return continuous_; }
  void SetContinuous(bool on) { continuous_ = on && continuousAllowed_; }
  bool ChainFromEnd() const { return chainFromEnd_; }
  void SetChainFromEnd(bool on) { chainFromEnd_ = on; }

 private:
  Extended minLength_ = 1.0;
  bool continuousAllowed_ = false;
  bool continuous_ = false;
  bool chainFromEnd_ = true;
};

}  // namespace vornak
