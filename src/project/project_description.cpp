// The project description.
#include "project/project_description.h"

#include <ctime>

#include "persist/stream/value_stream.h"
#include "project/lines_snapshot.h"
#include "project/field_setter.h"

namespace vornak {

const ClassInfo& TProjectDescription::StaticClassInfo() {
  using D = TProjectDescription;
  // Built once, on the first call, as a function-local static; the four texts have getters and
  // setters, while Bz is listed with a getter only.
  static const ClassInfo info = ClassInfo::Of<D, TRvPersistent>(
      "TProjectDescription",
      {Property::String("GcMc", &D::GcMc, &D::SetGcMc),
       Property::String("Jsdw", &D::Jsdw, &D::SetJsdw),
       Property::String("Sgdw", &D::Sgdw, &D::SetSgdw),
       Property::String("Rq", &D::Rq, &D::SetRq),
       Property::Object<D>("Bz", [](const D& d) { return &d.Bz(); })});
  return info;
}

// tm_year counts from 1900 and tm_mon from 0, hence the additions; month and day get no leading
// zero, so month index 2 gives "3", not "03".
std::string TodayShortDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r is the POSIX reentrant form, filling the local struct instead of a shared static
  // one.
  localtime_r(&now, &local);
  return std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
         std::to_string(local.tm_mday);
}

TProjectDescription::TProjectDescription(TRvPersistent* owner)
    : TRvPersistent(owner), Rq_(TodayShortDate()) {}

void TProjectDescription::SetText(std::string& field, const std::string& value) {
  SetField(*this, field, value);
}

void TProjectDescription::SetGcMc(const std::string& value) { SetText(GcMc_, value); }
void TProjectDescription::SetJsdw(const std::string& value) { SetText(Jsdw_, value); }
void TProjectDescription::SetSgdw(const std::string& value) { SetText(Sgdw_, value); }
void TProjectDescription::SetRq(const std::string& value) { SetText(Rq_, value); }

void TProjectDescription::SetBz(const TRvStringList& value) {
  // Assigning the same object or equal lines returns before Changing(), so no change notification
  // is sent.
  if (&value == &Bz_ || value.Lines() == Bz_.Lines()) return;
  Changing();
  Bz_.SetLines(value.Lines());
  Changed();
}

// Any target that is not a TProjectDescription goes to the base class; assigning to itself does
// nothing.
void TProjectDescription::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TProjectDescription*>(&dest);
  if (!target) return TRvPersistent::AssignTo(dest);
  if (target == this) return;
  LockScope lock(*target);
  // Fields are written directly on the target under its LockScope, not through its setters.
  target->GcMc_ = GcMc_;
  target->Jsdw_ = Jsdw_;
  target->Sgdw_ = Sgdw_;
  target->Rq_ = Rq_;
  target->Bz_.SetLines(Bz_.Lines());
}

void TProjectDescription::WriteData(ValueWriter& writer) const {
  // The base's data comes first and the field order is fixed; ReadData must read exactly the same
  // sequence.
  TRvPersistent::WriteData(writer);
  writer.WriteString(GcMc_);
  writer.WriteString(Jsdw_);
  writer.WriteString(Sgdw_);
  writer.WriteString(Rq_);
  WriteSnapshotLines(writer, Bz_.Lines());
}

void TProjectDescription::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  // Fields are assigned directly, without Changing() or Changed().
  GcMc_ = reader.ReadString();
  Jsdw_ = reader.ReadString();
  Sgdw_ = reader.ReadString();
  Rq_ = reader.ReadString();
  Bz_.SetLines(ReadSnapshotLines(reader));
}

}  // namespace vornak
