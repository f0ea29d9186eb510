// Field texts of records.
#include "drawing/record_fields.h"

#include "persist/object/class_info.h"
#include "persist/text/float_text.h"
#include "persist/text/number_parse.h"
#include "persist/object/property_info.h"

namespace vornak {

// Only the integer, enumeration, float and string kinds pass. GetFieldText and SetFieldText treat
// a property of any other kind as if the field did not exist.
bool IsRecordField(const PropertyInfo& prop) {
  switch (prop.Kind()) {
    case PropertyKind::Integer:
    case PropertyKind::Enumeration:
    case PropertyKind::Float:
    case PropertyKind::String: return true;
    default: return false;
  }
}

std::optional<std::string> GetFieldText(const TPersistent& obj, std::string_view field) {
  const PropertyInfo* prop = obj.GetClassInfo().FindProperty(field);
  if (!prop || !IsRecordField(*prop)) return std::nullopt;
  switch (prop->Kind()) {
    case PropertyKind::Integer: return std::to_string(prop->GetOrdinal(obj));
    case PropertyKind::Enumeration: {
      int64_t v = prop->GetOrdinal(obj);
      const auto& names = prop->MemberNames();
      // An ordinal outside the member name list is written as its number. For example, ordinal 5
      // with three names gives "5".
      return v >= 0 && v < static_cast<int64_t>(names.size()) ? names[v] : std::to_string(v);
    }
    case PropertyKind::Float: return FloatToStr(prop->GetFloat(obj));
    default: return prop->GetString(obj);
  }
}

bool SetFieldText(TPersistent& obj, std::string_view field, const std::string& text) {
  const PropertyInfo* prop = obj.GetClassInfo().FindProperty(field);
  // A read-only field is refused the same way as a missing one, and nothing is changed.
  if (!prop || !IsRecordField(*prop) || !prop->IsWritable()) return false;
  switch (prop->Kind()) {
    case PropertyKind::Integer: {
      std::optional<int64_t> v = ParseInteger(text);
      if (!v) return false;
      prop->SetOrdinal(obj, *v);
      return true;
    }
    case PropertyKind::Enumeration: {
      // The text is matched first as a member name and then as an integer, so either "blArc" or
      // "1" can select a member.
      std::optional<int64_t> v = prop->MemberIndex(text);
      if (!v) v = ParseInteger(text);
      if (!v) return false;
      prop->SetOrdinal(obj, *v);
      return true;
    }
    case PropertyKind::Float: {
      std::optional<Extended> v = ParseExtended(text);
      if (!v) return false;
      prop->SetFloat(obj, *v);
      return true;
    }
    // String fields take any text, so this branch always succeeds.
    default: prop->SetString(obj, text); return true;
  }
}

}  // namespace vornak
