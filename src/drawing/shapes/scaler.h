// The scaler guide of the rotate-and-scale tool: a centre `Yx` and two
// handle points, the reference `RefQd` and the current `YQd`, each kept as
// a distance (`RefBj`, `YBj`) and a direction in degrees (`RefJd`, `YJd`)
// from the centre.  While it belongs to a view, every change of the current
// distance, direction or axis scales transforms the view's selection by the
// change since the last applied state, about the centre.
//
// The guide lives in logical units (its own frame is the identity, it is
// never owned by a figure set nor added to a document), so that it paints and
// hit-tests like any figure of the view; the centre is handed to each
// selected figure converted into that figure's model frame.
#pragma once

#include <cstdint>
#include <memory>

#include "drawing/figures/custom_figure.h"
#include "drawing/figures/tx_point.h"

namespace vornak {

class TCustomScaler : public TCustomFigure {
  VORNAK_CLASS(TCustomScaler)
 public:
  enum class ScalerMode : uint8_t { Scale, Rotate };

  explicit TCustomScaler(TRvPersistent* owner = nullptr);
  ~TCustomScaler() override;

  // ---- published values (points and distances in logical units)
  TTxPointOff& Yx() const { return *yx_; }
  TTxPointOff& RefQd() const { return *refQd_; }
  TTxPointOff& YQd() const { return *yQd_; }
  Extended RefBj() const { return refBj_; }
  Extended YBj() const { return yBj_; }
  Extended RefJd() const { return refJd_; }
  Extended YJd() const { return yJd_; }
  Extended ZScale() const { return refBj_ > 0 ? yBj_ / refBj_ : 1; }
  Extended ZDeltaJd() const { return yJd_ - refJd_; }
  Extended ZXScale() const { return zxScale_; }
  Extended ZYScale() const { return zyScale_; }
  // Distances above 1 only; the reference sets the current one too.
  void SetRefBj(Extended v);
  void SetYBj(Extended v);
  // The reference direction sets the current one too; the current one is
  // brought into [-180, 180].
  void SetRefJd(Extended v);
  void SetYJd(Extended v);
  // Values above 0 only: YBj := ZScale * RefBj.
  void SetZScale(Extended v);
  // YJd := RefJd + v.
  void SetZDeltaJd(Extended v);
  // Values above 0 only.
  void SetZXScale(Extended v);
  void SetZYScale(Extended v);
  // Moves the centre; the handles follow and nothing is applied.
  void SetCentre(LogicalPoint centre);

  // ---- the tool's side
  ScalerMode Mode() const { return mode_; }
  void SetMode(ScalerMode mode) { mode_ = mode; }
  bool Visible() const { return visible_; }
  void SetVisible(bool on) { visible_ = on; }
  TDocView* AttachedView() const { return view_; }
  // Belongs to the view and its document (not added to it), or to none.
  void Attach(TDocView* view);
  // The centre at `centre`, both handles at `handle`; the distance and the
  // direction between them become reference, current and last applied
  // values, so setting up applies nothing.
  void Setup(LogicalPoint centre, LogicalPoint handle);

  // ---- figure operations
  LogicalRect CalcBounds() const override;
  // The two rays from the centre to the handles and a cross at the centre.
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override { Draw(record); }
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;
  // Handle 1 is the current point YQd, handle 2 the reference RefQd (a press
  // where both lie takes the current one).
  int GetHandleCount() const override { return 2; }
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override;
  HandleCursorKind HandleCursor(int) const override { return HandleCursorKind::UpArrow; }
  // The handle goes to p: its distance and direction follow (the reference
  // takes the current handle along).
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  // Moves centre and handles; applies nothing.
  void Translate(ModelPoint d) override;

  // The published properties of the guide.
  static std::vector<PropertyInfo> ScalerProperties();

  static constexpr Extended kDefaultDistance = 100;

 private:
  // Places the handle points from the centre, distances and directions.
  void PlaceHandles();
  // Transforms the selection of the attached view by the change since the
  // last applied state, then makes the current state the applied one.
  void ApplyChange();
  void TransformSelection(Extended angle, Extended sx, Extended sy);

  std::unique_ptr<TTxPointOff> yx_;
  std::unique_ptr<TTxPointOff> refQd_;
  std::unique_ptr<TTxPointOff> yQd_;
  Extended refBj_ = kDefaultDistance;
  Extended yBj_ = kDefaultDistance;
  Extended refJd_ = 0;
  Extended yJd_ = 0;
  Extended zxScale_ = 1;
  Extended zyScale_ = 1;
  // The last applied state.
  Extended lastYBj_ = kDefaultDistance;
  Extended lastYJd_ = 0;
  Extended lastZxScale_ = 1;
  Extended lastZyScale_ = 1;
  ScalerMode mode_ = ScalerMode::Scale;
  bool visible_ = false;
  TDocView* view_ = nullptr;  // the view whose selection it transforms; not owned
};

class TTxScaler : public TCustomScaler {
  VORNAK_CLASS(TTxScaler)
 public:
  using TCustomScaler::TCustomScaler;
};

}  // namespace vornak
