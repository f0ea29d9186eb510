// Tiny figures for the framework's tests: a rectangle figure and a figure
// set holding them, in a document whose model units are logical units.
#pragma once

#include <memory>
#include <vector>

#include "drawing/doc_item.h"
#include "drawing/figure_interfaces.h"
#include "drawing/figures_doc.h"
#include "drawing/figures_view.h"

namespace vornak::test {

// A rectangle x, y, w, h in logical units.
class TTestFigure : public TDocItem, public FigureInterface {
  VORNAK_CLASS(TTestFigure)
 public:
  explicit TTestFigure(TRvPersistent* owner = nullptr) : TDocItem(owner) {}
  TTestFigure(int32_t x, int32_t y, int32_t w, int32_t h);

  LogicalRect CalcBounds() const override { return {x_, y_, x_ + w_, y_ + h_}; }
  void Paint(Canvas& canvas, TDocView&, const LogicalRect&) override;
  void PaintOutline(Canvas& canvas, TDocView&, const LogicalRect&) override;
  void MoveBy(TDocView*, Extended dx, Extended dy) override;
  void PlaceAt(TDocView*, ModelPoint p) override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  int32_t x_ = 0, y_ = 0, w_ = 10, h_ = 10;
};

class TTestCoordSystem : public CoordSystemInterface {
 public:
  std::optional<AxisOffsets> NearestAxes(ModelPoint p) const override;
  std::optional<AxisPoint> PointAtOffsets(const std::string& horizontal, const std::string& vertical,
                                          Extended verticalOffset,
                                          Extended horizontalOffset) const override;
};

// A figure set; as a group its children are relative to its origin yd.
class TTestFigureSet : public TDocItem, public FigureInterface, public FigureSetInterface {
  VORNAK_CLASS(TTestFigureSet)
 public:
  explicit TTestFigureSet(TRvPersistent* owner = nullptr) : TDocItem(owner) {}

  LogicalRect CalcBounds() const override;
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;
  void MoveBy(TDocView*, Extended dx, Extended dy) override;
  void PlaceAt(TDocView*, ModelPoint p) override;
  void PropagateDocument() override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  int FigureCount() const override { return static_cast<int>(children_.size()); }
  TDocItem* Figure(int position) const override { return children_.at(position).get(); }
  int PositionOf(const TDocItem* figure) const override;
  void AddFigure(std::unique_ptr<TDocItem> figure) override;
  std::unique_ptr<TDocItem> RemoveFigure(TDocItem* figure) override;
  void MoveFigure(int from, int to) override;
  TDocItem* FigureAtPoint(ModelPoint p, Extended tolerance, const ClassInfo* cls) override;
  void MembersOfClass(const ClassInfo& cls, std::vector<TDocItem*>& list) const override;
  TDocItem* NextFigure(int32_t index) const override;
  TDocItem* PreviousFigure(int32_t index) const override;
  void CollectLocatingPoints(std::vector<PickedPoint>& list, int mode) override;
  const CoordSystemInterface* FindCoordSystemAt(ModelPoint p) const override;
  const CoordSystemInterface* FindCoordSystem(const std::string& name) const override;
  // Moves the clicked point by `offset` unless `cancelOffset` is set.
  std::optional<PickedPoint> RefineByOffset(const PickedPoint& clicked, int kind) override;
  FigureSetFrame Frame() const override { return frame_; }
  std::unique_ptr<TDocItem> NewGroup(ModelPoint size) const override;
  bool IsGroup() const override { return group_; }
  void AdoptKeepingPlace(std::unique_ptr<TDocItem> figure, TDocView* view) override;
  std::unique_ptr<TDocItem> ReleaseKeepingPlace(TDocItem* figure, TDocView* view) override;
  void UpdateSet() override;

  std::vector<std::unique_ptr<TDocItem>> children_;
  FigureSetFrame frame_;
  LogicalRect sheet_{0, 0, 1000, 1000};  // top set only
  bool group_ = false;
  std::vector<ModelPoint> locating_;
  const CoordSystemInterface* coordSystem_ = nullptr;
  ModelPoint offset_;
  bool cancelOffset_ = false;
  std::vector<int> offsetKinds_;  // the kinds RefineByOffset was asked for
};

class TTestFiguresDoc : public TCustomFiguresDoc {
  VORNAK_CLASS(TTestFiguresDoc)
 public:
  explicit TTestFiguresDoc(TRvPersistent* owner = nullptr);
  std::unique_ptr<TDocItem> CreateFigureSet() override;
  TTestFigureSet& Set() const { return *static_cast<TTestFigureSet*>(FigureSetItem()); }
  void Modified() override { ++modifiedCount; }
  int modifiedCount = 0;
};

// A figures view that records what it was asked to repaint.
class TRecordingView : public TTxFigureSetView {
 public:
  TRecordingView() {
    SetPixelsPerInch(254, 254);  // one pixel per 0.1 mm at zoom 1
    SetClientSize(400, 300);
  }
  void InvalidateDeviceRect(const DeviceRect& r) override { invalidated.push_back(r); }
  void InvalidateWhole() override { ++wholeRepaints; }
  void DocumentReset() override {
    ++resets;
    TTxFigureSetView::DocumentReset();
  }
  std::vector<DeviceRect> invalidated;
  int wholeRepaints = 0;
  int resets = 0;
};

// Registers the test classes for snapshots (once).
void RegisterTestClasses();

}  // namespace vornak::test
