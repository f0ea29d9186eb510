// TCustomFoundSpace: a drawing sheet ("图纸"), a figure set that also holds
// coordinate systems (Zbxs), auxiliary axes (FuZx) and user locating points
// (Dwd).  Added figures are routed to their list by class.  The crossings
// of each system's axes (MainCrossings) and those involving auxiliary axes
// (AuxCrossings) are derived snap targets, rebuilt on every update.
// SpaceOptions bit 0: auxiliary axes are shown, hit and intersected; bit 1:
// user locating points are shown, hit and offered as snap targets.
// TTxFoundSpace publishes it with the defaults of a 1:200 sheet in
// millimetres.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/figures/axes.h"
#include "drawing/figures/coord_system.h"
#include "drawing/figures/figure_set.h"
#include "drawing/figures/locating_point.h"

namespace vornak {

class TCustomFoundSpace : public TCustomFigureSet {
  VORNAK_CLASS(TCustomFoundSpace)
 public:
  explicit TCustomFoundSpace(TRvPersistent* owner = nullptr);
  ~TCustomFoundSpace() override;

  TTxCollectZbx& Zbxs() const { return *systems_; }
  TTxCollectFz& FuZx() const { return *auxAxes_; }
  TTxCollectDwd& Dwd() const { return *points_; }
  uint8_t SpaceOptions() const { return spaceOptions_; }
  void SetSpaceOptions(uint8_t options);
  bool ShowsAuxAxes() const { return (spaceOptions_ & 1) != 0; }
  bool ShowsLocatingPoints() const { return (spaceOptions_ & 2) != 0; }

  // The crossings (computed when missing), at most kMaxCrossings of each.
  static constexpr size_t kMaxCrossings = 100000;
  const std::vector<PickedPoint>& MainCrossings() const;
  const std::vector<PickedPoint>& AuxCrossings() const;
  std::vector<std::string> GetCoordSystemNames() const;

  // ---- routing and look-ups
  // Auxiliary axes, coordinate systems and locating points go to their
  // lists, anything else to Figures; always at position 0.  Adding or
  // removing one of those lets the document collect its snap targets again.
  void AddFigure(std::unique_ptr<TDocItem> figure) override;
  std::unique_ptr<TDocItem> RemoveFigure(TDocItem* figure) override;
  const TTxFoundZbx* FindCoordSystem(const std::string& name) const override;
  // The system of the main crossing nearest to p; without crossings the
  // last system; null without systems.
  const TTxFoundZbx* FindCoordSystemAt(ModelPoint p) const override;
  // In this order: auxiliary axes (bit 0), locating points (bit 1, the
  // nearest), the figures, the coordinate systems (for the class TTxFoundZx
  // their single axes), the sheet itself.
  TCustomFigure* FigureAt(ModelPoint p, const ClassInfo* cls, Extended tolerance) override;
  void MembersOfClass(const ClassInfo& cls, std::vector<TDocItem*>& list) const override;
  // Mode 1: the grid points; 2: the main crossings, the locating points
  // (bit 1) and the centres of arc systems; 3: as 2 with the auxiliary
  // crossings after the main ones.
  void CollectLocatingPoints(std::vector<PickedPoint>& list, int mode) override;

  // ---- figure
  void PropagateDocument() override;
  // The figure set's picture, then, clipped to the bounds widened by 4
  // pixels at the top and right, the systems, the auxiliary axes (bit 0)
  // and the locating points (bit 1).
  void Draw(PaintRecord& record) override;

  // Snapshot after the figure-set data: SpaceOptions (byte), Zbxs, FuZx and
  // Dwd data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // What a new sheet starts with: its caption, a 56000 × 38600 sheet at
  // 1:200, metres, a grid gap of 1000, opaque, the origin mark hidden.
  void SetSheetDefaults();
  void LinkChildren() override;
  // The figures, then every system, auxiliary axis and locating point; the
  // crossings are computed again.
  void UpdateMembers() override;

 private:
  void ComputeMainCrossings() const;
  void ComputeAuxCrossings() const;
  // A crossing's pick with an axis-offset definition in the system.
  PickedPoint CrossingPick(ModelPoint p, const TTxFoundZbx& system, const std::string& horizontal,
                           const std::string& vertical) const;
  PickedPoint DerivedPick(ModelPoint p) const;

  std::unique_ptr<TTxCollectZbx> systems_;
  std::unique_ptr<TTxCollectFz> auxAxes_;
  std::unique_ptr<TTxCollectDwd> points_;
  uint8_t spaceOptions_ = 3;
  mutable std::vector<PickedPoint> mainCrossings_;
  mutable std::vector<PickedPoint> auxCrossings_;
  mutable bool mainValid_ = false;
  mutable bool auxValid_ = false;
};

class TTxFoundSpace : public TCustomFoundSpace {
  VORNAK_CLASS(TTxFoundSpace)
 public:
  // TXWidth 56000, TXHeight 38600, Scale 0.005, UnitKind 1, AbsGap 1000, not
  // transparent, a white brush, caption "图纸"; the origin is never driven
  // by a definition.
  explicit TTxFoundSpace(TRvPersistent* owner = nullptr);
};

}  // namespace vornak
