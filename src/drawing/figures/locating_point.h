// TTxDefineDwd: a locating point ("定位点"), a snap target the user places
// (a located point, so it follows the axes it was placed on);
// TTxCollectFigureFound: a list of figures of one class, updated and painted
// as a whole; TTxCollectDwd: the locating points of a drawing sheet.
#pragma once

#include <memory>

#include "drawing/figures/checked_list.h"
#include "drawing/figures/custom_figure.h"
#include "drawing/figures/tx_point.h"
#include "persist/object/same_class_list.h"

namespace vornak {

// Published: Caption, Dwd.  Red, Scale 1.
class TTxDefineDwd : public TCustomFigure {
  VORNAK_CLASS(TTxDefineDwd)
 public:
  explicit TTxDefineDwd(TRvPersistent* owner = nullptr);
  ~TTxDefineDwd() override;

  TTxPointOff& Dwd() const { return *dwd_; }

  void UpdateFigure() override;
  // A marker of kMarkerHalf logical units around the point.
  LogicalRect CalcBounds() const override;
  // A small circle with a cross.
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override { Draw(record); }
  // Within the tolerance, or on the marker.
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;
  int GetHandleCount() const override { return 1; }
  LogicalPoint GetHandlePoint(int) const override { return ToLogical(dwd_->Point()); }
  TRvPersistent* GetHandleObject(int index) override { return index == 1 ? dwd_.get() : nullptr; }
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // The first pick, with its definition.
  void SetPoints(const std::vector<PickedPoint>& points) override;

  // Snapshot after the TCustomFigure data: Dwd data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  static constexpr int32_t kMarkerHalf = 20;
  static constexpr Color kRed = 0x0000FF;

 private:
  std::unique_ptr<TTxPointOff> dwd_;
};

// Figures of one class whose item text is their Caption; updating the list
// updates every member (as every list of the model does).
class TTxCollectFigureFound : public CheckedList<TRvSameClassList, TCustomFigure> {
  VORNAK_CLASS(TTxCollectFigureFound)
 public:
  explicit TTxCollectFigureFound(TRvPersistent* owner = nullptr);
  TCustomFigure& Member(int i) const { return At(i); }
  void ItemText(int i, std::string& s) const override;
  bool CanSetCaption(std::string&) override { return true; }
};

class TTxCollectDwd : public TTxCollectFigureFound {
  VORNAK_CLASS(TTxCollectDwd)
 public:
  explicit TTxCollectDwd(TRvPersistent* owner = nullptr);
  TTxDefineDwd& Point(int i) const { return static_cast<TTxDefineDwd&>(Member(i)); }
  int Add(std::unique_ptr<TRvPersistent> item) override;
  void Insert(int index, std::unique_ptr<TRvPersistent> item) override;
};

}  // namespace vornak
