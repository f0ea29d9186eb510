// The locating definitions of located points (TTxPointOff): TTxFoundPy holds
// the kind, the Active flag and the definition object, one of
//   TTxDefPyzxpy  axis offset:   Hzpy from horizontal axis Hz and Vzpy from
//                                vertical axis Vz of coordinate system Zbx
//   TTxDefPyJdpy  angle offset:  RefPoint + py (cos jd, sin jd)
//   TTxDefPySlpy  vector offset: RefPoint + py1 (cos jd1, sin jd1)
//                                         + py2 (cos jd2, sin jd2)
// Angles in degrees, lengths in model units.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "drawing/logical_geometry.h"
#include "persist/object/rs_persistent.h"

namespace vornak {

class TCustomFigureSet;
class TTxPointOff;

// The kinds, as Lx stores them (never change: they are in files).
enum class OffsetKind : int32_t { AxisOffset = 0, AngleOffset = 1, VectorOffset = 2 };
inline constexpr int kOffsetKindCount = 3;

// Base of the three definitions.  Changes reach the Owner.
class TTxFoundDefPy : public TRsPersistent {
  VORNAK_CLASS(TTxFoundDefPy)
 public:
  using TRsPersistent::TRsPersistent;

  // The point the definition gives; nothing when it cannot say (a missing
  // coordinate system or axis).
  virtual std::optional<ModelPoint> Compute() { return std::nullopt; }
  // Makes the definition describe the point p.
  virtual void Derive(ModelPoint) {}
  // Derives afresh, forgetting what the definition was tied to.
  virtual void DeriveFresh(ModelPoint p) { Derive(p); }
  // The direction (degrees) of the axis at the located point, as the last
  // Compute or Derive of an axis offset found it; 0 otherwise.  Not stored.
  Extended AxisDirection() const { return axisDirection_; }
  // Texts of the located point; empty to use the plain point texts.
  virtual std::string PointText() const { return {}; }
  virtual std::string XText() const { return {}; }
  virtual std::string YText() const { return {}; }

  void AssignTo(TPersistent& dest) const override;

 protected:
  // The figure set in whose coordinates the located point lies: the
  // nearest set among the owners.
  const TCustomFigureSet* ContextSet() const;
  Extended axisDirection_ = 0;
};

// Axis offset.  Published: Zbx, Hz, Hzpy, Vz, Vzpy.  Names are trimmed; an
// empty axis name is not taken.
class TTxDefPyzxpy : public TTxFoundDefPy {
  VORNAK_CLASS(TTxDefPyzxpy)
 public:
  using TTxFoundDefPy::TTxFoundDefPy;

  const std::string& Zbx() const { return zbx_; }
  void SetZbx(std::string name);
  const std::string& Hz() const { return hz_; }
  void SetHz(std::string name);
  Extended Hzpy() const { return hzpy_; }
  void SetHzpy(Extended v);
  const std::string& Vz() const { return vz_; }
  void SetVz(std::string name);
  Extended Vzpy() const { return vzpy_; }
  void SetVzpy(Extended v);

  // In the set's coordinate system Zbx: the point Vzpy from Vz and Hzpy
  // from Hz (Part of TTxFoundZbx::PointAtOffsets).
  std::optional<ModelPoint> Compute() override;
  // The system Zbx, or when Zbx is empty the system at p, names the nearest
  // axes and the offsets; nothing when there is none, or when the point is
  // part of that very system (its origin).
  void Derive(ModelPoint p) override;
  void DeriveFresh(ModelPoint p) override;
  std::string PointText() const override;
  std::string XText() const override;
  std::string YText() const override;

  // Snapshot: Zbx, Hz (strings), Hzpy (Extended), Vz (string), Vzpy (Extended).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::string zbx_;
  std::string hz_;
  Extended hzpy_ = 0;
  std::string vz_;
  Extended vzpy_ = 0;
};

// Angle offset.  Published: RefPoint (a located point), jd, py.
class TTxDefPyJdpy : public TTxFoundDefPy {
  VORNAK_CLASS(TTxDefPyJdpy)
 public:
  explicit TTxDefPyJdpy(TRvPersistent* owner = nullptr);
  ~TTxDefPyJdpy() override;

  TTxPointOff& RefPoint() const { return *refPoint_; }
  Extended Jd() const { return jd_; }
  void SetJd(Extended degrees);
  Extended Py() const { return py_; }
  void SetPy(Extended length);

  // Always succeeds.
  std::optional<ModelPoint> Compute() override;
  // py: the distance from RefPoint; jd: the direction from it.
  void Derive(ModelPoint p) override;
  // Updates RefPoint (it may follow axes of its own).
  void NotifyChanged() override;

  // Snapshot: RefPoint data, jd, py.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPointOff> refPoint_;
  Extended jd_ = 0;
  Extended py_ = 0;
};

// Vector offset.  Published: RefPoint, jd1, py1, jd2 (default 90), py2.
class TTxDefPySlpy : public TTxFoundDefPy {
  VORNAK_CLASS(TTxDefPySlpy)
 public:
  explicit TTxDefPySlpy(TRvPersistent* owner = nullptr);
  ~TTxDefPySlpy() override;

  TTxPointOff& RefPoint() const { return *refPoint_; }
  Extended Jd1() const { return jd1_; }
  void SetJd1(Extended degrees);
  Extended Py1() const { return py1_; }
  void SetPy1(Extended length);
  Extended Jd2() const { return jd2_; }
  void SetJd2(Extended degrees);
  Extended Py2() const { return py2_; }
  void SetPy2(Extended length);

  std::optional<ModelPoint> Compute() override;
  // py1, jd1 as the angle offset does; py2 = 0, jd2 = 0.
  void Derive(ModelPoint p) override;
  void NotifyChanged() override;

  // Snapshot: RefPoint data, jd1, py1, jd2, py2.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPointOff> refPoint_;
  Extended jd1_ = 0;
  Extended py1_ = 0;
  Extended jd2_ = 90;
  Extended py2_ = 0;
};

// The definition of a located point.  Published: Lx (integer, default 0),
// Active (Boolean, default true), Py (the definition object).  Changing Lx
// replaces the definition by a new one of that kind derived from the
// point's coordinates; giving Py a definition of another class switches Lx.
class TTxFoundPy : public TRsPersistent {
  VORNAK_CLASS(TTxFoundPy)
 public:
  explicit TTxFoundPy(TRvPersistent* owner = nullptr);
  ~TTxFoundPy() override;

  int32_t Lx() const { return static_cast<int32_t>(kind_); }
  void SetLx(int32_t kind);
  bool Active() const { return active_; }
  // Off: the definition describes the current coordinates; on: the point
  // moves to what the definition gives.
  void SetActive(bool active);
  TTxFoundDefPy& Definition() const { return *definition_; }
  // Copies the definition in; one of another class replaces the held one.
  void SetDefinition(const TTxFoundDefPy* definition);

  // Updates the definition (its reference points).
  void NotifyChanged() override;

  // Snapshot: Lx (integer), Active (Boolean), the definition's data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  // A new definition of the kind (owner: owner).
  static std::unique_ptr<TTxFoundDefPy> NewDefinition(OffsetKind kind, TRvPersistent* owner);

 private:
  TTxPointOff* OwnerPoint() const;
  // Replaces the definition by a fresh one of the kind.
  void ReplaceDefinition(OffsetKind kind);

  OffsetKind kind_ = OffsetKind::AxisOffset;
  bool active_ = true;
  std::unique_ptr<TTxFoundDefPy> definition_;
};

}  // namespace vornak
