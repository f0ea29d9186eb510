// TCustomFigureSet: a figure that contains other figures, with its own sheet
// (TXWidth x TXHeight, the origin Absx, Absy from its lower-left corner),
// origin Yd in its parent's coordinates and drawing scale; it can show a
// frame, a ruler and a grid, stretch to its children and be nested.  A
// child's point p lies at Yd + Scale * p in the parent's coordinates.
// TTxFigureSet publishes it; TFigureSetSpace is a set that stands alone as
// a drawing sheet (the base of the figure library's templates).
//
// Painting, hit testing and the transforms are in figure_set_paint.cpp,
// figure_set_points.cpp and figure_set_transform.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/figures/coord_system.h"
#include "drawing/figures/custom_figure.h"
#include "drawing/figures/figure_set_parts.h"

namespace vornak {

class TCustomFigureSet : public TCustomFigure, public FigureSetInterface {
  VORNAK_CLASS(TCustomFigureSet)
 public:
  explicit TCustomFigureSet(TRvPersistent* owner = nullptr);
  ~TCustomFigureSet() override;

  // ---- fields (setters ignore unchanged and out-of-range values)
  TTxCollectFigure& Figures() const { return *figures_; }
  Extended Absx() const { return absx_; }
  void SetAbsx(Extended v);
  Extended Absy() const { return absy_; }
  void SetAbsy(Extended v);
  bool AbsShow() const { return absShow_; }
  void SetAbsShow(bool on);
  // Ruler and grid spacing; only values above 1.
  Extended AbsGap() const { return absGap_; }
  void SetAbsGap(Extended v);
  bool GradsShow() const { return gradsShow_; }
  void SetGradsShow(bool on);
  TFigureSetGradsType& GradsType() const { return *gradsType_; }
  bool ShowFrame() const { return showFrame_; }
  void SetShowFrame(bool on);
  // Sheet size; only values above 10 and below 5,000,000.
  Extended TXWidth() const { return txWidth_; }
  void SetTXWidth(Extended v);
  Extended TXHeight() const { return txHeight_; }
  void SetTXHeight(Extended v);
  TTxPointOff& Yd() const { return *yd_; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool on);
  TFigureSetScaler& Stcaler() const { return *scaler_; }
  // 1: model units are millimetres (ten logical units each) in a set
  // without owner; anything else: model units are logical units.
  int32_t UnitKind() const { return unitKind_; }
  void SetUnitKind(int32_t kind);
  bool ClipChildren() const { return clipChildren_; }
  void SetClipChildren(bool on) { clipChildren_ = on; }
  // The published properties of TTxFigureSet, for descendants.
  static std::vector<PropertyInfo> SetProperties();

  static constexpr Extended kMinSheetSize = 10;
  static constexpr Extended kMaxSheetSize = 5000000;
  // Grids and rulers of more lines than this across are not drawn, and no
  // more grid points than kMaxGridPoints are offered for snapping.
  static constexpr int kMaxGridLines = 2000;
  static constexpr int kMaxGridPoints = 250000;

  // ---- coordinate chain
  Extended GetUnitFactor() const override;
  // The sheet in the parent's coordinates: Yd - (Absx, Absy) * Scale to
  // that plus (TXWidth, TXHeight) * Scale.
  ModelPoint SheetLow() const;
  ModelPoint SheetHigh() const;
  // Children's model points in the parent's coordinates, and back.
  ModelPoint ChildToParent(ModelPoint p) const;
  ModelPoint ParentToChild(ModelPoint p) const;

  // ---- virtual operations of figure sets
  virtual void SetOrigin(ModelPoint p);
  virtual bool AcceptsFigures() const { return true; }
  // The first member (hit order) of the class (any when null) that accepts
  // the point of the children's coordinates; then the set itself when it is
  // of the class and accepts it.
  virtual TCustomFigure* FigureAt(ModelPoint p, const ClassInfo* cls, Extended tolerance);
  // Appends the snap targets of the mode: for mode 1 the grid points.
  void CollectLocatingPoints(std::vector<PickedPoint>& list, int mode) override;

  // ---- FigureSetInterface
  int FigureCount() const override { return figures_->Count(); }
  TDocItem* Figure(int position) const override { return &figures_->Figure(position); }
  int PositionOf(const TDocItem* figure) const override;
  // Takes a figure at position 0 (on top), becomes its owner and updates it
  // in its new frame; an item that is no figure is refused (freed).  A
  // drawing sheet routes by class.
  void AddFigure(std::unique_ptr<TDocItem> figure) override;
  // Hands the figure back with its links cleared; null when absent.
  std::unique_ptr<TDocItem> RemoveFigure(TDocItem* figure) override;
  void MoveFigure(int from, int to) override { figures_->Move(from, to); }
  TDocItem* FigureAtPoint(ModelPoint p, Extended tolerance, const ClassInfo* cls) override;
  void MembersOfClass(const ClassInfo& cls, std::vector<TDocItem*>& list) const override;
  // Keyboard navigation: the child with the smallest Index above, else the
  // smallest below (negative Indexes are skipped); Previous the mirror image.
  TDocItem* NextFigure(int32_t index) const override;
  TDocItem* PreviousFigure(int32_t index) const override;
  const TTxFoundZbx* FindCoordSystemAt(ModelPoint) const override { return nullptr; }
  const TTxFoundZbx* FindCoordSystem(const std::string&) const override { return nullptr; }
  std::optional<PickedPoint> RefineByOffset(const PickedPoint& clicked, int kind) override;
  FigureSetFrame Frame() const override;
  std::unique_ptr<TDocItem> NewGroup(ModelPoint size) const override;
  bool IsGroup() const override;
  void AdoptKeepingPlace(std::unique_ptr<TDocItem> figure, TDocView* view) override;
  std::unique_ptr<TDocItem> ReleaseKeepingPlace(TDocItem* figure, TDocView* view) override;
  // The whole update, also while loading (after a read, undo or paste).
  void UpdateSet() override;

  // ---- TDocItem and TCustomFigure
  // The sheet; with Stretch widened to the children's bounds.
  LogicalRect CalcBounds() const override;
  void SetDocument(TDocument* doc) override;
  void PropagateDocument() override;
  int GetHandleCount() const override { return 10; }
  // 9: the origin; 10: the scaler's current handle.
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override;
  // Dragging the origin moves the set; dragging the scaler's handle turns
  // and scales the set about its origin.
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  // Moves Yd to p quietly, then updates.
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  // Needs positive scales and an owner set: Yd moves, the children turn
  // about the set's origin, and the sheet is fitted to them.
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  // Nothing when the points are closer than 1 in both directions.
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // Links the children, follows Yd's definition, applies a moved scaler,
  // updates the children; a top set lets its document collect the snap
  // targets again.
  void UpdateFigure() override;
  void Draw(PaintRecord& record) override;
  // The outline, and a line from the origin to the scaler's handle.
  void DrawOutline(PaintRecord& record) override;

  // Snapshot after the TCustomFigure data: Absx, Absy (Extended), AbsShow
  // (Boolean), AbsGap (Extended), GradsShow (Boolean), GradsType data,
  // ShowFrame, Transparent, Stretch (Booleans), Stcaler data, UnitKind
  // (integer), TXWidth, TXHeight (Extended), Yd data, Figures data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // The children's logical bounds, and the set's own sheet.
  std::optional<LogicalRect> ChildrenBounds() const;
  LogicalRect SheetBounds() const;
  // Re-establishes the links of every child (owner, document, the owner of
  // a nested set's Yd).
  virtual void LinkChildren();
  // Part of the update: the children update (a sheet also its systems,
  // auxiliary axes and locating points).
  virtual void UpdateMembers();
  // The document collects its snap targets again when this is its set.
  void RefreshSnapTargets();
  // The first child (position order) of the class that accepts the point,
  // and the set itself when it is of the class and accepts it.
  TCustomFigure* ChildAt(ModelPoint p, const ClassInfo* cls, Extended tolerance) const;
  TCustomFigure* SelfAt(ModelPoint p, const ClassInfo* cls, Extended tolerance);
  // Paints each child from the last position to position 0; a child that
  // fails is reported to the document and the others still paint.
  void PaintChildren(PaintRecord& record, const TTxCollectFigure& children);
  void PaintMember(PaintRecord& record, TCustomFigure& member);
  void DrawRuler(PaintRecord& record);
  // A logical rectangle widened on the device by the margins (pixels on
  // each side: left, top, right, bottom of the screen).
  static LogicalRect WidenedOnDevice(const LogicalRect& rect, const ViewMapping& mapping, DeviceRect margins);
  void DrawGrid(PaintRecord& record);
  // Fits the sheet to the children's bounds with the set's own scale.
  void FitSheetToChildren();
  // Transforms the children about the set's origin (children's coordinates).
  void TransformChildren(Extended angle, Extended sx, Extended sy);
  // Applies a scaler that moved since it was last applied.
  void ApplyScaler();
  // The grid positions along one direction (from 0 by AbsGap up to `high`,
  // then below 0 down to `low`); empty beyond `limit`.
  std::vector<Extended> GridPositions(Extended low, Extended high, size_t limit) const;

 private:
  std::unique_ptr<TTxCollectFigure> figures_;
  Extended absx_ = 0;
  Extended absy_ = 0;
  bool absShow_ = false;
  Extended absGap_ = 100;
  bool gradsShow_ = false;
  std::unique_ptr<TFigureSetGradsType> gradsType_;
  bool showFrame_ = true;
  Extended txWidth_ = 1000;
  Extended txHeight_ = 1000;
  std::unique_ptr<TTxPointOff> yd_;
  bool transparent_ = true;
  bool stretch_ = false;
  std::unique_ptr<TFigureSetScaler> scaler_;
  int32_t unitKind_ = 0;
  bool clipChildren_ = true;
};

class TTxFigureSet : public TCustomFigureSet {
  VORNAK_CLASS(TTxFigureSet)
 public:
  using TCustomFigureSet::TCustomFigureSet;
};

// A sheet on its own (no owner set): moving it moves its origin by the
// offset in its own model units, as every top set does.
class TFigureSetSpace : public TTxFigureSet {
  VORNAK_CLASS(TFigureSetSpace)
 public:
  using TTxFigureSet::TTxFigureSet;
};

}  // namespace vornak
