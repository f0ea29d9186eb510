// TCustomFiguresDoc: a document whose content is one figure set, with undo,
// snapping to locating points and axis-relative status text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "drawing/document.h"
#include "drawing/figure_interfaces.h"
#include "persist/object/undo_stack.h"

namespace vornak {

// How a clicked point is refined before use.
enum class OffsetInputMode : uint8_t { AsClicked = 0, AxisOffset = 1, AngleOffset = 2, VectorOffset = 3 };

class TCustomFiguresDoc : public TDocument {
  VORNAK_CLASS(TCustomFiguresDoc)
 public:
  explicit TCustomFiguresDoc(TRvPersistent* owner = nullptr);
  ~TCustomFiguresDoc() override;

  // A new, empty figure set of the document's own class; it must implement
  // FigureSetInterface.  Called once on construction of the concrete class
  // (through EnsureFigureSet) and by Clear.
  virtual std::unique_ptr<TDocItem> CreateFigureSet() = 0;
  TDocItem* FigureSetItem() const { return figureSet_.get(); }
  FigureSetInterface* FigureSet() const { return set_; }
  // Copies the given set into the document's own set and notifies change;
  // the document never takes over the set it is given.
  void SetFigures(const TDocItem& set);

  // ---- snapping
  uint8_t SnapMode() const { return snapMode_; }
  void SetSnapMode(uint8_t mode);
  // Collects the locating points again and forgets the current one.
  void CollectLocatingPoints();
  // Appends one locating point (a locating-point definition was added).
  void AddLocatingPoint(const PickedPoint& point);
  const std::vector<LogicalPoint>& CachedLocatingPoints() const { return cached_; }
  int CurrentLocatingIndex() const { return currentLocating_; }
  bool MarkerShown() const { return markerShown_; }
  // The marker square around MousePos (15 / zoom logical units), when shown.
  std::optional<LogicalRect> SnapMarkerRect(const TDocView& view) const;
  // Inverts the marker square.
  virtual void PaintSnapMarker(Canvas& canvas, const TDocView& view);
  OffsetInputMode GetOffsetInputMode() const { return offsetInputMode_; }
  void SetOffsetInputMode(OffsetInputMode mode) { offsetInputMode_ = mode; }
  // The point a tool takes now: the current locating point (with a copy of
  // its definition) or the pointer's model point, refined by the offset
  // input mode.
  PickedPoint GetSnappedPick();

  // ---- figures that fail to paint
  // A figure reported that it cannot paint.  The rest of the picture still
  // paints; the question whether to delete such data is asked once, later,
  // outside painting (a deferred call).
  void NoteBrokenFigure(const TDocItem& figure);
  // Asks "发现一个数据错误,是否清除该数据?" about the figures noted so far;
  // OK takes an undo snapshot and deletes those still in the document.
  // Without a person to answer nothing is asked or deleted; figures the
  // user kept are not asked about again.
  void ResolveBrokenFigures();
  size_t BrokenFigureCount() const { return broken_.size(); }
  // The hit tolerance of a view in model units: kHitLogical / zoom logical
  // units (about three pixels on a 96 dpi screen).
  Extended HitTolerance(const TDocView* view) const;
  static constexpr Extended kHitLogical = 8;

  // ---- TDocument
  ModelPoint GetMousePoint() const override;
  std::string GetStatusText() const override;
  ModelPoint GetSnappedPoint() override;
  ExtentSize GetExtent(const TDocView* view) const override;
  LogicalPoint GetOrigin() const override;
  TDocItem* ItemAt(LogicalPoint p, const TDocView* view, const ClassInfo* cls = nullptr) override;
  // The background (not on the printer), the figure set, the snap marker.
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;
  Extended ToModelLength(Extended x) const override;
  Extended ToLogicalLength(Extended x) const override;
  void SetMousePos(LogicalPoint p) override;
  ModelPoint LogicalToModel(LogicalPoint p) const override;
  LogicalPoint ModelToLogical(ModelPoint q) const override;
  TDocTool* FindTool(std::string_view name) override;
  std::unique_ptr<TDocItem> RemoveItem(TDocItem* item) override;
  void GetAllItems(std::vector<TDocItem*>& list) const override;
  void GetItemsInRect(const TDocView* view, const LogicalRect& rect, std::vector<TDocItem*>& list,
                      int mode, const ClassInfo* cls = nullptr) const override;
  void Clear() override;
  void MoveBackward(TDocItem* item) override;
  void MoveForward(TDocItem* item) override;
  void SendToBack(TDocItem* item) override;
  void BringToFront(TDocItem* item) override;
  TDocItem* NextItem(int32_t index) const override;
  TDocItem* PreviousItem(int32_t index) const override;
  void SaveUndo() override;
  void Undo(TDocView* view) override;
  void Redo(TDocView* view) override;
  TUndoStack& UndoStack() { return undo_; }
  // One root node for the figure set (caption its class name, description
  // the translation of it, Data the set) with the set's property nodes.
  std::unique_ptr<TCustomNodeList> BuildTree() override;

  // Snapshot form after the TDocument data: the figure set's class name,
  // then the set's own data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // Creates the first figure set; concrete classes call it in their constructor.
  void EnsureFigureSet();
  TDocItem* StoreItem(std::unique_ptr<TDocItem> item, TDocItem* before) override;
  void PlaceItem(TDocItem* item, LogicalPoint at, TDocView* view) override;
  // The offset input of modes 1 to 3: the point computed from the definition
  // the user edited, or nothing to keep the point as clicked.  The figure
  // set asks the user (the offset dialog "定义偏移").
  virtual std::optional<PickedPoint> RefineByOffset(const PickedPoint& clicked,
                                                    OffsetInputMode mode);
  // Takes a new set (replacing the old one) and links it to the document.
  void AdoptFigureSet(std::unique_ptr<TDocItem> set);
  // Re-establishes the document links after the set was replaced.
  void LinkFigureSet();

 private:
  PickedPoint ApplyOffsetMode(PickedPoint p);
  // The figure of the identity in the content (nested sets too), or null.
  TDocItem* FindFigure(uint32_t identity) const;
  // The locating points went with a replaced set.
  void ForgetLocatingPoints();
  void InvalidateMarker();
  FigureSetFrame Frame() const;

  std::unique_ptr<TDocItem> figureSet_;
  FigureSetInterface* set_ = nullptr;  // figureSet_ seen as a set
  TUndoStack undo_;
  uint8_t snapMode_ = 0;
  std::vector<PickedPoint> locatingPoints_;
  std::vector<LogicalPoint> cached_;  // logical positions of locatingPoints_
  int currentLocating_ = -1;
  bool markerShown_ = false;
  OffsetInputMode offsetInputMode_ = OffsetInputMode::AsClicked;
  std::vector<uint32_t> broken_;  // identities of figures noted while painting
  std::set<uint32_t> kept_;       // broken figures the user chose to keep
  // Lets a deferred call see whether the document still exists.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vornak
