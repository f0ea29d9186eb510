// The parts a figure set owns besides its origin: the list of its children
// (TTxCollectFigure), the style of its grid (TFigureSetGradsType) and its
// scale-and-rotate handle (TFigureSetScaler).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "drawing/figures/checked_list.h"
#include "drawing/figures/custom_figure.h"
#include "drawing/figures/tx_point.h"
#include "persist/object/graphic_objects.h"
#include "persist/object/undo_save_list.h"

namespace vornak {

// The children in z-order: position 0 is painted last (on top) and hit
// first.  Only figures are taken.  An item reads as the child's Caption.
class TTxCollectFigure : public CheckedList<TRvUndoSavePersistentList, TCustomFigure> {
  VORNAK_CLASS(TTxCollectFigure)
 public:
  using CheckedList::CheckedList;

  TCustomFigure& Figure(int i) const { return At(i); }
  void ItemText(int i, std::string& s) const override;
};

enum class TGradsDrawType : uint8_t { gtDot = 0, gtLine = 1 };

// Published: DrawType (default gtDot), PPen (grey 0x808080, dotted), PBrush
// (grey, solid).
class TFigureSetGradsType : public TRsPersistent {
  VORNAK_CLASS(TFigureSetGradsType)
 public:
  explicit TFigureSetGradsType(TRvPersistent* owner = nullptr);
  ~TFigureSetGradsType() override;

  TGradsDrawType DrawType() const { return drawType_; }
  void SetDrawType(TGradsDrawType type);
  TRvPen& PPen() const { return *pen_; }
  TRvBrush& PBrush() const { return *brush_; }

  // Snapshot: DrawType (integer), pen colour, width (integers), style, mode
  // (bytes), brush colour (integer), style (byte).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  TGradsDrawType drawType_ = TGradsDrawType::gtDot;
  std::unique_ptr<TRvPen> pen_;
  std::unique_ptr<TRvBrush> brush_;
};

// A scale-and-rotate handle anchored at the set's origin.  RefQd and YQd
// (the reference and the current handle point, relative to the origin, in
// the set's parent units) lie RefBj and YBj from the origin (only values
// above 1 are taken; default 100) in the directions RefJd and YJd (degrees,
// default 30).  ZScale = YBj / RefBj, ZDeltaJd = YJd - RefJd.  The set
// transforms itself when the current handle moved from the state it last
// applied; reading and assigning take the state as applied, so a loaded,
// restored or pasted set is never transformed again.
class TFigureSetScaler : public TRsPersistent {
  VORNAK_CLASS(TFigureSetScaler)
 public:
  explicit TFigureSetScaler(TRvPersistent* owner = nullptr);
  ~TFigureSetScaler() override;

  TTxPoint& RefQd() const { return *refQd_; }
  TTxPoint& YQd() const { return *yQd_; }
  Extended RefBj() const { return refBj_; }
  // Also sets YBj: a new reference, nothing to apply.
  void SetRefBj(Extended v);
  Extended YBj() const { return yBj_; }
  void SetYBj(Extended v);
  Extended RefJd() const { return refJd_; }
  // Also sets YJd: a new reference, nothing to apply.
  void SetRefJd(Extended degrees);
  Extended YJd() const { return yJd_; }
  void SetYJd(Extended degrees);
  Extended ZScale() const { return yBj_ / refBj_; }
  void SetZScale(Extended v);
  Extended ZDeltaJd() const { return yJd_ - refJd_; }
  void SetZDeltaJd(Extended degrees);
  // A handle point moved to p (relative to the origin): its distance and
  // direction follow (a reference distance below 1 becomes 1).
  void SetRefPoint(ModelPoint p);
  void SetCurrentPoint(ModelPoint p);

  // What changed since the state last applied: the rotation (radians) and
  // the ratio of the distances; nothing when the handle did not move.
  std::optional<std::pair<Extended, Extended>> PendingTransform() const;
  void MarkApplied();

  // A handle point moved through its own setters: distances follow.
  void Changed() override;

  // Snapshot: RefQd data, YQd data, RefBj, YBj, RefJd, YJd.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  // The two points from the distances and directions, quietly (a stream
  // also names the points, which may not agree with them).
  void PlacePoints();

 private:
  // A point's distance and direction when it no longer lies where they say.
  void FollowPoints();
  void Set(Extended& field, Extended value, bool distance);

  std::unique_ptr<TTxPoint> refQd_;
  std::unique_ptr<TTxPoint> yQd_;
  Extended refBj_ = 100;
  Extended yBj_ = 100;
  Extended refJd_ = 30;
  Extended yJd_ = 30;
  Extended appliedBj_ = 100;
  Extended appliedJd_ = 30;
};

}  // namespace vornak
