// Value lists that subsystems register for their properties: the inspector
// offers them as drop-downs in place of the property type's own values.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class ClassInfo;
class TPersistent;

// How a list's entry becomes the property's value.
enum class ValueListUse : uint8_t {
  Text,   // a string property takes the entry's text; other text may be typed
  Index,  // an ordinal property takes the entry's position; other text is refused
};

struct ValueList {
  ValueListUse use = ValueListUse::Text;
  // The entries for one object; nothing when it has no list (the cell is
  // then edited as the property's type).
  std::function<std::optional<std::vector<std::string>>(const TPersistent&)> values;
};

// Registers the list of a property of a class and its descendants; a later
// registration for the same class and name replaces the earlier one.
void RegisterValueList(const ClassInfo& cls, std::string property, ValueList list);
// The list registered for the object's class (or the nearest base that has
// one) under the property name (case ignored); nullptr when none.
const ValueList* FindValueList(const TPersistent& obj, std::string_view property);
// Forgets every registration (tests).
void ClearValueLists();

}  // namespace vornak
