// The definitions of auxiliary axes, one class per kind (CFzLx).  Each
// starts with Active (default true): an inactive definition keeps the
// carrier the axis last had.  Points are located points, so an auxiliary
// axis drawn through axis crossings follows the axes.
//   TTxDefFzPyZz  offset Py from axis Zxbh of coordinate system Zbx
//   TTxDefFzDjxz  through RefPoint at angle jd, cut to the sheet
//   TTxDefFzLdxz  the segment Qd-Zd
//   TTxDefFzHFz   the arc about Yx of radius Bj from Qd to Zd
//   TTxDefFzYFz   the circle about Yx of radius Bj
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "drawing/figures/axes.h"
#include "drawing/figures/tx_point.h"

namespace vornak {

class TCustomFigureSet;
class TTxFoundZbx;

class TCustomDefFz : public TRsPersistent {
  VORNAK_CLASS(TCustomDefFz)
 public:
  using TRsPersistent::TRsPersistent;

  bool Active() const { return active_; }
  // Turning it on updates the axis.
  void SetActive(bool active);
  // The carrier the definition gives now, or null.
  virtual std::unique_ptr<TTxFoundBx> MakeCarrier() const = 0;
  // Shifts the definition by d across its axis (see TTxFoundFz::OffsetCopy),
  // d in the unit of ShiftFor.
  virtual void Shift(Extended d) = 0;
  // The d of Shift that moves the axis `distance` millimetres at the point
  // `at` (on the axis): the distance itself unless the kind says otherwise;
  // nothing when no shift does it.
  virtual std::optional<Extended> ShiftFor(Extended distance, ModelPoint at) const;
  // Takes the geometry of a carrier that was moved from `old`.
  virtual void Follow(const TTxFoundBx& moved, const TTxFoundBx* old) = 0;
  virtual void Translate(ModelPoint d) = 0;

  // Snapshot: Active (Boolean), then each class's fields.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  // A fresh definition of the kind (owner: owner).
  static std::unique_ptr<TCustomDefFz> New(AuxAxisKind kind, TRvPersistent* owner);
  static std::optional<AuxAxisKind> KindOf(const ClassInfo& cls);

 protected:
  // The figure set the axis lies in: the nearest set among the owners.
  const TCustomFigureSet* ContextSet() const;

 private:
  bool active_ = true;
};

// Published: Active, Zbx, Zxbh, Py (|Py| >= 1e10 is not taken).  Py is the
// offset of TTxFoundZbx::AuxCarrier: millimetres across a straight axis or
// added to an arc's radius, but degrees turned about the centre (counter-
// clockwise positive) for a radial axis of an arc system.  Lengths that the
// user gives or drags become degrees through ShiftFor.
class TTxDefFzPyZz : public TCustomDefFz {
  VORNAK_CLASS(TTxDefFzPyZz)
 public:
  using TCustomDefFz::TCustomDefFz;
  const std::string& Zbx() const { return zbx_; }
  void SetZbx(std::string name);
  const std::string& Zxbh() const { return zxbh_; }
  void SetZxbh(std::string name);
  Extended Py() const { return py_; }
  void SetPy(Extended offset);

  std::unique_ptr<TTxFoundBx> MakeCarrier() const override;
  void Shift(Extended d) override { SetPy(py_ + d); }
  // Through the coordinate system's AuxOffset; nothing without the system.
  std::optional<Extended> ShiftFor(Extended distance, ModelPoint at) const override;
  // Py takes the perpendicular distance the axis was moved by, through
  // ShiftFor at the middle of its old carrier.
  void Follow(const TTxFoundBx& moved, const TTxFoundBx* old) override;
  void Translate(ModelPoint d) override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  const TTxFoundZbx* System() const;
  void ShiftStraight(const TTxFoundBx& carrier, Extended distance);

  std::string zbx_;
  std::string zxbh_;
  Extended py_ = 0;
};

// Published: Active, RefPoint, jd.
class TTxDefFzDjxz : public TCustomDefFz {
  VORNAK_CLASS(TTxDefFzDjxz)
 public:
  explicit TTxDefFzDjxz(TRvPersistent* owner = nullptr);
  ~TTxDefFzDjxz() override;
  TTxPointOff& RefPoint() const { return *refPoint_; }
  Extended Jd() const { return jd_; }
  void SetJd(Extended degrees);

  // The part of the line inside the set's sheet; none when it misses it.
  std::unique_ptr<TTxFoundBx> MakeCarrier() const override;
  void Shift(Extended d) override;
  void Follow(const TTxFoundBx& moved, const TTxFoundBx* old) override;
  void Translate(ModelPoint d) override;
  void NotifyChanged() override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPointOff> refPoint_;
  Extended jd_ = 0;
};

// Published: Active, Qd, Zd.
class TTxDefFzLdxz : public TCustomDefFz {
  VORNAK_CLASS(TTxDefFzLdxz)
 public:
  explicit TTxDefFzLdxz(TRvPersistent* owner = nullptr);
  ~TTxDefFzLdxz() override;
  TTxPointOff& Qd() const { return *qd_; }
  TTxPointOff& Zd() const { return *zd_; }

  std::unique_ptr<TTxFoundBx> MakeCarrier() const override;
  void Shift(Extended d) override;
  void Follow(const TTxFoundBx& moved, const TTxFoundBx* old) override;
  void Translate(ModelPoint d) override;
  void NotifyChanged() override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPointOff> qd_;
  std::unique_ptr<TTxPointOff> zd_;
};

// Published: Active, Qd, Zd, Yx, Bj (>= 0).
class TTxDefFzHFz : public TCustomDefFz {
  VORNAK_CLASS(TTxDefFzHFz)
 public:
  explicit TTxDefFzHFz(TRvPersistent* owner = nullptr);
  ~TTxDefFzHFz() override;
  TTxPointOff& Qd() const { return *qd_; }
  TTxPointOff& Zd() const { return *zd_; }
  TTxPointOff& Yx() const { return *yx_; }
  Extended Bj() const { return bj_; }
  void SetBj(Extended radius);

  // Counter-clockwise from the direction of Qd to that of Zd.
  std::unique_ptr<TTxFoundBx> MakeCarrier() const override;
  void Shift(Extended d) override { SetBj(bj_ + d); }
  void Follow(const TTxFoundBx& moved, const TTxFoundBx* old) override;
  void Translate(ModelPoint d) override;
  void NotifyChanged() override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPointOff> qd_;
  std::unique_ptr<TTxPointOff> zd_;
  std::unique_ptr<TTxPointOff> yx_;
  Extended bj_ = 0;
};

// Published: Active, Yx, Bj.
class TTxDefFzYFz : public TCustomDefFz {
  VORNAK_CLASS(TTxDefFzYFz)
 public:
  explicit TTxDefFzYFz(TRvPersistent* owner = nullptr);
  ~TTxDefFzYFz() override;
  TTxPointOff& Yx() const { return *yx_; }
  Extended Bj() const { return bj_; }
  void SetBj(Extended radius);

  std::unique_ptr<TTxFoundBx> MakeCarrier() const override;
  void Shift(Extended d) override { SetBj(bj_ + d); }
  void Follow(const TTxFoundBx& moved, const TTxFoundBx* old) override;
  void Translate(ModelPoint d) override;
  void NotifyChanged() override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPointOff> yx_;
  Extended bj_ = 0;
};

}  // namespace vornak
