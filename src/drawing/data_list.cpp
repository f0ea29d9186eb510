// The data list of list documents.
#include "drawing/data_list.h"

#include "drawing/record_fields.h"
#include "persist/text/translate.h"
#include "persist/stream/value_stream.h"

namespace vornak {

// Registered once per process through a function-local static. Title is published through its
// getter and setter; IndexFields is published as an object property reached through a lambda that
// returns the member's address, so it has no setter of its own.
const ClassInfo& TDataList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TDataList, TRvSameClassList>(
      "TDataList", {Property::String("Title", &TDataList::Title, &TDataList::SetTitle),
                    Property::Object<TDataList>(
                        "IndexFields", [](const TDataList& l) { return &l.indexFields_; })});
  return info;
}

TDataList::TDataList(TRvPersistent* owner) : TRvSameClassList(owner) {}

// Keeps the item class's property order and only the properties IsRecordField accepts, so the
// names line up with ListFieldValues. Example: a field "Name" that translates to "Nom" is listed
// as "Name{Nom}"; with no translation, or one equal to the name, it stays "Name".
std::vector<std::string> TDataList::ListFieldNames() const {
  std::vector<std::string> names;
  for (const PropertyInfo* prop : ItemClass().Properties()) {
    if (!IsRecordField(*prop)) continue;
    std::string name = prop->Name();
    std::optional<std::string> translated = FindTranslation(name);
    if (translated && *translated != name) name += "{" + *translated + "}";
    names.push_back(std::move(name));
  }
  return names;
}

// Walks the same properties with the same filter as ListFieldNames, and a field without text gives
// "", so there is always one value per name.
std::vector<std::string> TDataList::ListFieldValues(int i) const {
  std::vector<std::string> values;
  const TRvPersistent* record = Items(i);
  for (const PropertyInfo* prop : ItemClass().Properties()) {
    if (IsRecordField(*prop)) values.push_back(GetFieldText(*record, prop->Name()).value_or(""));
  }
  return values;
}

// The base copies the list first; the index field names are copied only when the destination is
// itself a TDataList.
void TDataList::AssignTo(TPersistent& dest) const {
  TRvSameClassList::AssignTo(dest);
  if (auto* list = dynamic_cast<TDataList*>(&dest)) list->indexFields_.SetLines(indexFields_.Lines());
}

// ReadData reads exactly this layout after the base data: the count first, then that many strings.
void TDataList::WriteData(ValueWriter& writer) const {
  TRvSameClassList::WriteData(writer);
  writer.WriteInteger(indexFields_.Count());
  for (const std::string& name : indexFields_.Lines()) writer.WriteString(name);
}

// Names are gathered first and then replace the whole index field list at once, so a count of 0
// leaves the list empty.
void TDataList::ReadData(ValueReader& reader) {
  TRvSameClassList::ReadData(reader);
  int32_t count = reader.ReadInteger();
  std::vector<std::string> names;
  for (int32_t i = 0; i < count; ++i) names.push_back(reader.ReadString());
  indexFields_.SetLines(std::move(names));
}

}  // namespace vornak
