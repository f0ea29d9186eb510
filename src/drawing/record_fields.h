// Reading and writing a record's published fields as texts, by name: the
// field kinds that index fields and field lists use (integer, enumeration,
// floating point, string).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vornak {

class ClassInfo;
class PropertyInfo;
class TPersistent;

// Whether a property is of a kind that field lists show.
bool IsRecordField(const PropertyInfo& prop);
// The field's value as text (enumerations by member name); nothing when the
// object has no such field.
std::optional<std::string> GetFieldText(const TPersistent& obj, std::string_view field);
// Sets a field from text; false when there is no such field or the text does
// not fit it (the field is then unchanged).
bool SetFieldText(TPersistent& obj, std::string_view field, const std::string& text);

}  // namespace vornak
