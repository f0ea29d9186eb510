// TSysIniData: published properties, copying and the snapshot form.  The
// ini file side is in sysdata_ini.cpp.
#include "project/sys_ini_data.h"

#include <utility>

#include "persist/stream/value_stream.h"
#include "project/lines_snapshot.h"
#include "project/project_classes.h"
#include "project/sys_options.h"

namespace vornak {
namespace {

using S = TSysIniData;
using PartOf = TRvPersistent& (*)(S&);
using LinesOf = TRvStringList& (*)(S&);

// The seven objects with a snapshot of their own, in published order.
constexpr std::array<std::pair<const char*, PartOf>, 7> kParts = {{
    {"Gcsm", [](S& s) -> TRvPersistent& { return s.Gcsm(); }},
    {"Csbhk", [](S& s) -> TRvPersistent& { return s.Csbhk(); }},
    {"Fxgck", [](S& s) -> TRvPersistent& { return s.Fxgck(); }},
    {"FxgcBak", [](S& s) -> TRvPersistent& { return s.FxgcBak(); }},
    {"Gjbzbk", [](S& s) -> TRvPersistent& { return s.Gjbzbk(); }},
    {"NGjbzbk", [](S& s) -> TRvPersistent& { return s.NGjbzbk(); }},
    {"Djlxk", [](S& s) -> TRvPersistent& { return s.Djlxk(); }},
}};

// The five string lists, in published and snapshot order.
constexpr std::array<std::pair<const char*, LinesOf>, 5> kStringLists = {{
    {"Cysz", [](S& s) -> TRvStringList& { return s.Cysz(); }},
    {"MbInit", [](S& s) -> TRvStringList& { return s.MbInit(); }},
    {"CyGjSm", [](S& s) -> TRvStringList& { return s.CyGjSm(); }},
    {"CyGhZj", [](S& s) -> TRvStringList& { return s.CyGhZj(); }},
    {"GjbhDyb", [](S& s) -> TRvStringList& { return s.GjbhDyb(); }},
}};

// Casts away const so the shared accessor tables, which take a non-const TSysIniData, also serve
// the const methods; those methods only read through it.
S& Mutable(const S& s) { return const_cast<S&>(s); }

// Turns a const getter into an object property whose value is the address of the held table or
// list.
template <class G>
PropertyInfo Held(const char* name, G get) {
  return Property::Object<S>(name, [get](const S& s) { return &(s.*get)(); });
}

// Published (stream) order: the description, the tables, the string lists,
// the booleans, the integers.
std::vector<PropertyInfo> SysIniProperties() {
  using DescriptionOf = const TProjectDescription& (S::*)() const;
  using FloorsOf = const TCsbhk& (S::*)() const;
  using ClassesOf = const TFxgck& (S::*)() const;
  using WeightsOf = const TGjbzbk& (S::*)() const;
  using SplicesOf = const TDjlxk& (S::*)() const;
  using ListOf = const TRvStringList& (S::*)() const;
  // The seven tables, then the five string lists, in the same order as kParts and kStringLists, so
  // the published order and the snapshot order agree.
  std::vector<PropertyInfo> props = {
      Held("Gcsm", static_cast<DescriptionOf>(&S::Gcsm)),
      Held("Csbhk", static_cast<FloorsOf>(&S::Csbhk)),
      Held("Fxgck", static_cast<ClassesOf>(&S::Fxgck)),
      Held("FxgcBak", static_cast<ClassesOf>(&S::FxgcBak)),
      Held("Gjbzbk", static_cast<WeightsOf>(&S::Gjbzbk)),
      Held("NGjbzbk", static_cast<WeightsOf>(&S::NGjbzbk)),
      Held("Djlxk", static_cast<SplicesOf>(&S::Djlxk)),
      Held("Cysz", static_cast<ListOf>(&S::Cysz)),
      Held("MbInit", static_cast<ListOf>(&S::MbInit)),
      Held("CyGjSm", static_cast<ListOf>(&S::CyGjSm)),
      Held("CyGhZj", static_cast<ListOf>(&S::CyGhZj)),
      Held("GjbhDyb", static_cast<ListOf>(&S::GjbhDyb))};
  // Holds kParts and kStringLists to twelve objects between them, the number listed just above.
  static_assert(kParts.size() + kStringLists.size() == 12);
  // The booleans, then the integers, follow in their table order, which is also their order in the
  // snapshot.
  for (const BoolOption& o : kBoolOptions) {
    props.push_back(Property::Boolean<S>(o.name, o.get, o.set, true));
  }
  for (const IntOption& o : kIntOptions) props.push_back(Property::Integer<S>(o.name, o.get, o.set));
  return props;
}

}  // namespace

const ClassInfo& TSysIniData::StaticClassInfo() {
  // Built once, on the first call.
  static const ClassInfo info = ClassInfo::Of<S, TRvPersistent>("TSysIniData", SysIniProperties());
  return info;
}

// Every owned table gets this object as its owner; the class registration below runs only once, on
// the first construction.
TSysIniData::TSysIniData(TRvPersistent* owner)
    : TRvPersistent(owner),
      Gcsm_(this),
      Csbhk_(this),
      Fxgck_(this),
      FxgcBak_(this),
      Gjbzbk_(this),
      NGjbzbk_(this),
      Djlxk_(this) {
  // Table snapshots name their item classes; make sure the registry knows them.
  static const bool registered = (RegisterSysDataClasses(), true);
  (void)registered;
}

TSysIniData::~TSysIniData() = default;

// Other destination classes fall back to the base copy, and copying onto itself returns at once;
// the target is held by a LockScope for the whole copy.
void TSysIniData::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<S*>(&dest);
  if (!target) return TRvPersistent::AssignTo(dest);
  if (target == this) return;
  LockScope lock(*target);
  S& self = Mutable(*this);
  // Tables copy through their own Assign, and string lists through SetLines, which replaces the
  // target's lines. Options go through the setters, so SetField runs for each one.
  for (auto [name, part] : kParts) part(*target).Assign(part(self));
  for (auto [name, lines] : kStringLists) lines(*target).SetLines(lines(self).Lines());
  for (const BoolOption& o : kBoolOptions) (target->*o.set)((this->*o.get)());
  for (const IntOption& o : kIntOptions) (target->*o.set)((this->*o.get)());
}

// Stream order: base data, the seven table snapshots, the five lists (count and lines), the four
// booleans, the ten integers. ReadData walks the same tables, so the two orders stay equal.
void TSysIniData::WriteData(ValueWriter& writer) const {
  TRvPersistent::WriteData(writer);
  S& self = Mutable(*this);
  for (auto [name, part] : kParts) part(self).WriteData(writer);
  for (auto [name, lines] : kStringLists) WriteSnapshotLines(writer, lines(self).Lines());
  for (const BoolOption& o : kBoolOptions) writer.WriteBoolean((this->*o.get)());
  for (const IntOption& o : kIntOptions) writer.WriteInteger((this->*o.get)());
}

// Each list is replaced, not appended to, and each option goes through its setter. Any change to
// the tables changes the stream format for both this method and WriteData.
void TSysIniData::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  for (auto [name, part] : kParts) part(*this).ReadData(reader);
  for (auto [name, lines] : kStringLists) lines(*this).SetLines(ReadSnapshotLines(reader));
  for (const BoolOption& o : kBoolOptions) (this->*o.set)(reader.ReadBoolean());
  for (const IntOption& o : kIntOptions) (this->*o.set)(reader.ReadInteger());
}

}  // namespace vornak
