// Rectangular slabs with their reinforcement: fields and the snapshot.
#include "slab/pj_rect_ban.h"

#include <cmath>

#include "drawing/figures/snapshot_values.h"
#include "drawing/shapes/outline_figure.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

using Bars = SlabDirectionBars;
using T = TCustomPjRectBan;

// The text fields and the number fields of one direction, in snapshot order.
struct DirectionField {
  // Suffix of the property name; DirectionProperty prefixes "X" or "Y", so "FjLength" publishes as
  // "XFjLength" and "YFjLength".
  const char* name;  // after the "X" or "Y"
  // Each entry sets exactly one of text and number; a set text pointer takes the string path in
  // DirectionProperty, WriteDirection and ReadDirection.
  std::string Bars::*text = nullptr;
  Extended Bars::*number = nullptr;
};
// WriteDirection and ReadDirection both walk this table, so reordering it changes the snapshot
// layout and earlier snapshots would read into the wrong fields.
constexpr DirectionField kSnapshotOrder[] = {
    {"FjGhZj", &Bars::FjGhZj}, {"FjLength", nullptr, &Bars::FjLength}, {"FjFbjfbc", nullptr, &Bars::FjFbjfbc},
    {"FjWzZ", nullptr, &Bars::FjWzZ}, {"FjWzY", nullptr, &Bars::FjWzY}, {"MjGhZj", &Bars::MjGhZj},
    {"MjWzZ", nullptr, &Bars::MjWzZ}, {"MjWzY", nullptr, &Bars::MjWzY}, {"DjGhZj", &Bars::DjGhZj},
    {"DjWzZ", nullptr, &Bars::DjWzZ}, {"DjWzY", nullptr, &Bars::DjWzY},
};
// The published order: row by row of the reinforcement dialog, X before Y
// within a row ("XFjGhZj", "YFjGhZj", "XFjLength" ...).
constexpr const char* kPublishedRows[][2] = {
    {"FjGhZj", nullptr}, {"FjLength", nullptr}, {"FjWzZ", "FjWzY"}, {"FjFbjfbc", nullptr},
    {"MjGhZj", nullptr}, {"MjWzZ", "MjWzY"},    {"DjGhZj", nullptr}, {"DjWzZ", "DjWzY"},
};

// Linear lookup by suffix; an unknown name yields the first entry, but every name in
// kPublishedRows is present in the table.
const DirectionField& FieldNamed(std::string_view name) {
  for (const DirectionField& f : kSnapshotOrder) {
    if (name == f.name) return f;
  }
  return kSnapshotOrder[0];
}

PropertyInfo DirectionProperty(bool first, const DirectionField& f) {
  // Member pointer to the X or Y bars, captured by value in the accessors so the same lambdas
  // serve either direction.
  Bars T::*side = first ? &T::X : &T::Y;
  std::string name = std::string(first ? "X" : "Y") + f.name;
  if (f.text) {
    auto text = f.text;
    return Property::String<T>(
        name, [side, text](const T& o) { return (o.*side).*text; },
        [side, text](T& o, const std::string& v) { (o.*side).*text = v; });
  }
  auto number = f.number;
  return Property::Float<T>(
      name, [side, number](const T& o) { return (o.*side).*number; },
      [side, number](T& o, Extended v) {
        // A NaN or infinite value is ignored and the field keeps its previous number.
        if (std::isfinite(v)) (o.*side).*number = v;
      });
}

std::vector<PropertyInfo> PublishedProperties() {
  std::vector<PropertyInfo> properties = {
      TCustomFigure::CaptionProperty(), Property::Object<T>("Qd", &T::Qd), Property::Object<T>("Zd", &T::Zd),
      Property::Float<T>("BThick", &T::BThick,
                         [](T& o, Extended v) {
                           if (std::isfinite(v)) o.BThick = v;
                         }),
      Property::String<T>("FbjGhZj", &T::FbjGhZj, &T::FbjGhZj)};
  // Each row is emitted for X and then for Y, so the pair {"FjWzZ", "FjWzY"} yields XFjWzZ,
  // XFjWzY, YFjWzZ, YFjWzY.
  for (const auto& row : kPublishedRows) {
    for (bool first : {true, false}) {
      for (const char* name : row) {
        if (name) properties.push_back(DirectionProperty(first, FieldNamed(name)));
      }
    }
  }
  return properties;
}

void WriteDirection(ValueWriter& writer, const Bars& bars) {
  for (const DirectionField& f : kSnapshotOrder) {
    if (f.text) {
      writer.WriteString(bars.*f.text);
    } else {
      writer.WriteExtended(bars.*f.number);
    }
  }
}

// Consumes values in the same table order WriteDirection wrote them; numbers go through
// ReadFiniteExtended, as BThick does.
void ReadDirection(ValueReader& reader, Bars& bars) {
  for (const DirectionField& f : kSnapshotOrder) {
    if (f.text) {
      bars.*f.text = reader.ReadString();
    } else {
      ReadFiniteExtended(reader, bars.*f.number);
    }
  }
}

}  // namespace

const ClassInfo& TCustomPjRectBan::StaticClassInfo() {
  // Built once on first call; only TPjRectBan's class info carries the published property list.
  static const ClassInfo info = ClassInfo::Of<TCustomPjRectBan, TCustomXRect>("TCustomPjRectBan");
  return info;
}

const ClassInfo& TPjRectBan::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TPjRectBan, TCustomPjRectBan>("TPjRectBan", PublishedProperties());
  return info;
}

// The shape variant and slab usage are set while a LockScope on the new object is held.
TCustomPjRectBan::TCustomPjRectBan(TRvPersistent* owner) : TCustomXRect(owner) {
  LockScope fresh(*this);
  SetShapeVariant(ShapeVariant::Element);
  SetFigureUsesType(figure_use::kSlab);
}

void TCustomPjRectBan::WriteData(ValueWriter& writer) const {
  TCustomXRect::WriteData(writer);
  writer.WriteExtended(BThick);
  writer.WriteString(FbjGhZj);
  WriteDirection(writer, X);
  WriteDirection(writer, Y);
}

// Mirrors WriteData step for step: base rectangle, BThick, FbjGhZj, then X and Y.
void TCustomPjRectBan::ReadData(ValueReader& reader) {
  TCustomXRect::ReadData(reader);
  ReadFiniteExtended(reader, BThick);
  FbjGhZj = reader.ReadString();
  ReadDirection(reader, X);
  ReadDirection(reader, Y);
}

// The base part is always assigned; the slab values are copied only when dest is itself a
// TCustomPjRectBan.
void TCustomPjRectBan::AssignTo(TPersistent& dest) const {
  TCustomXRect::AssignTo(dest);
  auto* slab = dynamic_cast<TCustomPjRectBan*>(&dest);
  if (!slab) return;
  slab->BThick = BThick;
  slab->FbjGhZj = FbjGhZj;
  // Whole structs are copied, so each direction's eleven fields move together.
  slab->X = X;
  slab->Y = Y;
}

}  // namespace vornak
