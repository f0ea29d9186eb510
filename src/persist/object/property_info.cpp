// Accessors of the published-property descriptors.
#include "persist/object/property_info.h"

#include <stdexcept>

#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Every failure here is a programming error, for example "property Gs: not a float property".
[[noreturn]] void WrongAccess(const std::string& name, const char* what) {
  throw std::logic_error("property " + name + ": " + what);
}

template <class F>
const F& Need(const F& accessor, const std::string& name, const char* what) {
  // An empty std::function means the builder never set an accessor of this kind for the property.
  if (!accessor) WrongAccess(name, what);
  return accessor;
}

}  // namespace

bool PropertyInfo::IsOrdinal() const {
  // Booleans are built as enumerations, so they count as ordinal too.
  return kind_ == PropertyKind::Integer || kind_ == PropertyKind::Char ||
         kind_ == PropertyKind::Enumeration || kind_ == PropertyKind::Set;
}

bool PropertyInfo::IsWritable() const {
  // Any one setter makes the property writable. Object(name, get) installs a setter and
  // ReadOnlyObject does not, and getters play no part here.
  return setOrdinal_ || setFloat_ || setString_ || setObject_;
}

int64_t PropertyInfo::GetOrdinal(const TPersistent& obj) const {
  // Ordinal builders cast the getter's value to int64_t, so enums and sets arrive as plain
  // numbers.
  return Need(getOrdinal_, name_, "not an ordinal property")(obj);
}

void PropertyInfo::SetOrdinal(TPersistent& obj, int64_t value) const {
  Need(setOrdinal_, name_, "not a writable ordinal property")(obj, value);
}

Extended PropertyInfo::GetFloat(const TPersistent& obj) const {
  return Need(getFloat_, name_, "not a float property")(obj);
}

void PropertyInfo::SetFloat(TPersistent& obj, Extended value) const {
  Need(setFloat_, name_, "not a writable float property")(obj, value);
}

std::string PropertyInfo::GetString(const TPersistent& obj) const {
  return Need(getString_, name_, "not a string property")(obj);
}

void PropertyInfo::SetString(TPersistent& obj, const std::string& value) const {
  Need(setString_, name_, "not a writable string property")(obj, value);
}

TPersistent* PropertyInfo::GetObject(const TPersistent& obj) const {
  return Need(getObject_, name_, "not an object property")(obj);
}

void PropertyInfo::SetObject(TPersistent& obj, TPersistent* value) const {
  // The setter installed by Object(name, get) does nothing when value is null or the held object
  // is null.
  Need(setObject_, name_, "not a writable object property")(obj, value);
}

std::optional<int64_t> PropertyInfo::MemberIndex(std::string_view memberName) const {
  // The position in memberNames_ is the enumeration value, or for a set the bit number: "fsItalic"
  // in {"fsBold", "fsItalic"} gives 1, which is mask bit 1 << 1.
  for (size_t i = 0; i < memberNames_.size(); ++i) {
    if (SameText(memberNames_[i], memberName)) return static_cast<int64_t>(i);
  }
  return std::nullopt;
}

}  // namespace vornak
