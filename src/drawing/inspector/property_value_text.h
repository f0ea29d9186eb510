// One object's property as the inspector's text and back: the value's text
// by kind (identifiers of mapped integers, member names, "[a,b]" sets,
// "0.#####" reals, "(子数据)" objects, or the entry of a registered value
// list) and the checked reading of an edited text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persist/object/property_info.h"

namespace vornak {

// A property of one object, read and written through the descriptor of the
// object's own class (a descriptor is only valid on objects of its class).
struct PropertyTarget {
  TPersistent* object;        // not owned
  const PropertyInfo* info;   // of the object's class
};

// The picture of the reals shown and edited.
inline constexpr std::string_view kFloatPicture = "0.#####";

std::string PropertyValueText(const PropertyTarget& target);

// A value read from a text, of the target property's kind.
struct PropertyValue {
  int64_t ordinal = 0;
  Extended real = 0;
  std::string text;
};

// The value a text gives the target, or the error text pattern (one of
// inspector_texts, with "%s" for the label and the text) when it gives none.
struct ParsedValue {
  std::optional<PropertyValue> value;
  const char* error = nullptr;
};
ParsedValue ParsePropertyText(const PropertyTarget& target, std::string_view text);

// Stores a value read by ParsePropertyText for the same target.
void WritePropertyValue(const PropertyTarget& target, const PropertyValue& value);

// "[fsBold,fsItalic]" of a set's bits; and back, nothing for an unknown member.
std::string SetText(const PropertyInfo& info, int64_t bits);
std::optional<int64_t> ParseSetText(const PropertyInfo& info, std::string_view text);

}  // namespace vornak
