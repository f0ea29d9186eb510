// Property values as text and back.
#include "drawing/inspector/property_value_text.h"

#include <cmath>

#include "drawing/inspector/inspector_texts.h"
#include "drawing/inspector/value_lists.h"
#include "persist/stream/ident_maps.h"
#include "persist/text/format_float.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

namespace t = inspector_texts;

// Strips control bytes and spaces from both ends; the unsigned cast keeps bytes of 0x80 and above,
// so UTF-8 text is untouched.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

bool IsColor(const PropertyInfo& info) { return SameText(info.TypeName(), "TColor"); }

// A mapping registered for the type name wins, with the value narrowed to 32 bits; an unnamed
// color is shown in hex after "$"; other values in decimal.
std::string IntegerText(const PropertyInfo& info, int64_t value) {
  if (const IdentMapping* mapping = FindIdentMapping(info.TypeName())) {
    if (auto ident = mapping->IntToIdent(static_cast<int32_t>(value))) return *ident;
  }
  if (IsColor(info)) return "$" + IntToHex(value, 8);
  return IntToStr(value);
}

std::string MemberText(const PropertyInfo& info, int64_t value) {
  const auto& names = info.MemberNames();
  // An ordinal outside the member names is shown as a number rather than indexing past them.
  if (value >= 0 && value < static_cast<int64_t>(names.size())) return names[static_cast<size_t>(value)];
  return IntToStr(value);
}

// The entries of the target's value list of the given use, if it has one.
std::optional<std::vector<std::string>> ListOf(const PropertyTarget& target, ValueListUse use) {
  const ValueList* list = FindValueList(*target.object, target.info->Name());
  // A list of the other use counts as none here, as does a values function that gives nothing for
  // this object.
  if (!list || list->use != use || !list->values) return std::nullopt;
  return list->values(*target.object);
}

// Identifiers of the type's mapping are tried first, then a 32-bit integer.
std::optional<int64_t> ParseInteger(const PropertyInfo& info, std::string_view text) {
  if (const IdentMapping* mapping = FindIdentMapping(info.TypeName())) {
    if (auto value = mapping->IdentToInt(text)) return *value;
  }
  if (auto value = ParseInt32(text)) return *value;
  return std::nullopt;
}

ParsedValue Ordinal(std::optional<int64_t> value, const char* error) {
  if (!value) return {std::nullopt, error};
  PropertyValue v;
  v.ordinal = *value;
  return {v, nullptr};
}

ParsedValue ParseOrdinal(const PropertyTarget& target, std::string_view text) {
  const PropertyInfo& info = *target.info;
  if (auto entries = ListOf(target, ValueListUse::Index)) {
    for (size_t i = 0; i < entries->size(); ++i) {
      // With an Index list the value is the entry's position, matched with case ignored: entries
      // A, B, C and text "b" give 1; a number or any other text is refused.
      if (SameText((*entries)[i], text)) return Ordinal(static_cast<int64_t>(i), nullptr);
    }
    return {std::nullopt, t::kNotInList};
  }
  switch (info.Kind()) {
    case PropertyKind::Enumeration: return Ordinal(info.MemberIndex(text), t::kNotInList);
    case PropertyKind::Set: return Ordinal(ParseSetText(info, text), t::kNotASet);
    case PropertyKind::Char:
      // Exactly one byte, taken unsigned; a character of several UTF-8 bytes is refused.
      return Ordinal(text.size() == 1 ? std::optional<int64_t>(static_cast<unsigned char>(text[0])) : std::nullopt,
                     t::kNotInList);
    // Remaining ordinals are integers; colors report their own error pattern.
    default: return Ordinal(ParseInteger(info, text), IsColor(info) ? t::kNotAColor : t::kNotAnInteger);
  }
}

}  // namespace

// Bits past the member names are left out: bits 5 with names a, b, c give "[a,c]"; bits 0 give
// "[]".
std::string SetText(const PropertyInfo& info, int64_t bits) {
  std::string text = "[";
  const auto& names = info.MemberNames();
  for (size_t i = 0; i < names.size() && i < 64; ++i) {
    if ((bits >> i & 1) == 0) continue;
    if (text.size() > 1) text += ',';
    text += names[i];
  }
  return text + "]";
}

std::optional<int64_t> ParseSetText(const PropertyInfo& info, std::string_view text) {
  text = Trimmed(text);
  // Trimmed text must be bracketed; "[]" and "[ ]" give 0.
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
  text = text.substr(1, text.size() - 2);
  int64_t bits = 0;
  while (!Trimmed(text).empty()) {
    size_t comma = text.find(',');
    // Each item between commas is trimmed and must be a member below index 64, else the whole text
    // is refused: "[ a , c ]" gives 5.
    std::optional<int64_t> member = info.MemberIndex(Trimmed(text.substr(0, comma)));
    if (!member || *member >= 64) return std::nullopt;
    bits |= int64_t{1} << *member;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (Trimmed(text).empty()) return std::nullopt;  // "[a,]"
  }
  return bits;
}

std::string PropertyValueText(const PropertyTarget& target) {
  const PropertyInfo& info = *target.info;
  const TPersistent& obj = *target.object;
  if (info.IsOrdinal()) {
    int64_t value = info.GetOrdinal(obj);
    if (auto entries = ListOf(target, ValueListUse::Index)) {
      // An Index list entry is shown only for a value within the list; other values fall through
      // to the text of their kind.
      if (value >= 0 && value < static_cast<int64_t>(entries->size())) return (*entries)[static_cast<size_t>(value)];
    }
    switch (info.Kind()) {
      case PropertyKind::Enumeration: return MemberText(info, value);
      case PropertyKind::Set: return SetText(info, value);
      case PropertyKind::Char: return std::string(1, static_cast<char>(value));
      default: return IntegerText(info, value);
    }
  }
  switch (info.Kind()) {
    case PropertyKind::Float: return FormatFloat(kFloatPicture, info.GetFloat(obj));
    case PropertyKind::String: return info.GetString(obj);
    // Objects show only a marker when one is held, and an empty text for none.
    case PropertyKind::Class: return info.GetObject(obj) ? t::kSubData : "";
    default: return {};
  }
}

ParsedValue ParsePropertyText(const PropertyTarget& target, std::string_view text) {
  const PropertyInfo& info = *target.info;
  // Ordinal text is trimmed; string text is stored exactly as typed, spaces included.
  if (info.IsOrdinal()) return ParseOrdinal(target, Trimmed(text));
  PropertyValue value;
  switch (info.Kind()) {
    case PropertyKind::Float: {
      std::optional<Extended> real = ParseExtended(text);
      // NaN and infinities are refused like unreadable text.
      if (!real || !std::isfinite(*real)) return {std::nullopt, t::kNotANumber};
      value.real = *real;
      return {value, nullptr};
    }
    case PropertyKind::String: value.text = std::string(text); return {value, nullptr};
    default: return {std::nullopt, t::kNotInList};  // objects are not typed in
  }
}

void WritePropertyValue(const PropertyTarget& target, const PropertyValue& value) {
  const PropertyInfo& info = *target.info;
  if (info.IsOrdinal()) {
    // Reads the field ParsePropertyText filled for this kind; values of other kinds, such as
    // objects, are not written.
    info.SetOrdinal(*target.object, value.ordinal);
  } else if (info.Kind() == PropertyKind::Float) {
    info.SetFloat(*target.object, value.real);
  } else if (info.Kind() == PropertyKind::String) {
    info.SetString(*target.object, value.text);
  }
}

}  // namespace vornak
