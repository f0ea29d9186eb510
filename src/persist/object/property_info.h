// Published-property descriptors: what each streamable class declares about
// its properties (name, kind, accessors, default, stored condition, member
// names) so that the object stream, the property tree and the inspector can
// work on any object through a base pointer.
//
// Declaring, in a class's StaticClassInfo:
//   Property::Integer("Gs", &T::Gs, &T::SetGs, 0)
//   Property::Float("Cg", &T::Cg, &T::SetCg)
//   Property::String("Chsm", &T::Chsm, &T::SetChsm)
//   Property::Boolean("Visible", &T::Visible, &T::SetVisible, true)
//   Property::Enumeration("Kind", {"bkA", "bkB"}, &T::Kind, &T::SetKind, 0)
//   Property::Set("Style", {"fsBold", "fsItalic"}, &T::Style, &T::SetStyle, 0)
//   Property::Object("SysData", &T::SysData)           // setter assigns into the held object
//   Property::Integer("Color", &T::Color, &T::SetColor, 0).MappedAs("TColor")
// A getter is a const member function, a data member or (with the class given
// explicitly, Property::Integer<T>(...)) any callable on const T&.  A setter
// is a member function, a data member, a callable on (T&, value), or nullptr
// for a read-only property.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "persist/text/extended.h"
#include "persist/object/persistent.h"

namespace vornak {

// The property kinds.  Ordinal kinds (integer, char, enumeration, set) pass
// their value as int64_t; a set is a bit mask, bit i = member i.
enum class PropertyKind : uint8_t {
  Integer,
  Char,
  Enumeration,
  Set,
  Float,
  String,
  Class,   // object-valued
  Method,  // event; never streamed nor shown
};
constexpr int kPropertyKindCount = 8;

// A set of property kinds, for TPropInfoList and the property tree.
class PropertyKinds {
 public:
  constexpr PropertyKinds() = default;
  constexpr PropertyKinds(std::initializer_list<PropertyKind> kinds) {
    for (PropertyKind k : kinds) bits_ |= Bit(k);
  }
  static constexpr PropertyKinds All() { return FromBits((1u << kPropertyKindCount) - 1); }
  static constexpr PropertyKinds AllButMethods() {
    return FromBits(All().bits_ & ~Bit(PropertyKind::Method));
  }
  constexpr bool Contains(PropertyKind k) const { return (bits_ & Bit(k)) != 0; }

 private:
  static constexpr uint32_t Bit(PropertyKind k) { return 1u << static_cast<unsigned>(k); }
  static constexpr PropertyKinds FromBits(uint32_t bits) {
    PropertyKinds kinds;
    kinds.bits_ = bits;
    return kinds;
  }
  uint32_t bits_ = 0;
};

// One published property.  The accessors take the object through a base
// reference; a descriptor is only ever used on objects of the class that
// declares it (or of a descendant).
class PropertyInfo {
 public:
  using OrdinalGetter = std::function<int64_t(const TPersistent&)>;
  using OrdinalSetter = std::function<void(TPersistent&, int64_t)>;
  using FloatGetter = std::function<Extended(const TPersistent&)>;
  using FloatSetter = std::function<void(TPersistent&, Extended)>;
  using StringGetter = std::function<std::string(const TPersistent&)>;
  using StringSetter = std::function<void(TPersistent&, const std::string&)>;
  using ObjectGetter = std::function<TPersistent*(const TPersistent&)>;
  using ObjectSetter = std::function<void(TPersistent&, TPersistent*)>;
  using StoredTest = std::function<bool(const TPersistent&)>;

  PropertyInfo(std::string name, PropertyKind kind) : name_(std::move(name)), kind_(kind) {}

  const std::string& Name() const { return name_; }
  PropertyKind Kind() const { return kind_; }
  bool IsOrdinal() const;
  // The type name used for identifier mappings ("TColor", "TFontCharset",
  // "TCursor"), or "Boolean" for booleans; empty when none.
  const std::string& TypeName() const { return typeName_; }
  // Member names of an enumeration or set, in value / bit order.
  const std::vector<std::string>& MemberNames() const { return memberNames_; }
  // The declared default of an ordinal property (not written when equal).
  const std::optional<int64_t>& Default() const { return default_; }
  // The declared class of an object-valued property (nullptr when unknown).
  // Looked up on use, so a class may publish a property of its own class.
  const ClassInfo* ObjectClass() const { return objectClass_ ? objectClass_() : nullptr; }

  bool IsWritable() const;
  bool IsStored(const TPersistent& obj) const { return !stored_ || stored_(obj); }

  // Accessors; calling one of another kind is a programming error
  // (std::logic_error), as is setting a read-only property.
  int64_t GetOrdinal(const TPersistent& obj) const;
  void SetOrdinal(TPersistent& obj, int64_t value) const;
  Extended GetFloat(const TPersistent& obj) const;
  void SetFloat(TPersistent& obj, Extended value) const;
  std::string GetString(const TPersistent& obj) const;
  void SetString(TPersistent& obj, const std::string& value) const;
  // The object the property holds (not owned by the caller; may be null).
  TPersistent* GetObject(const TPersistent& obj) const;
  // Gives the property a value: the usual setter copies `value` into the held
  // object (Assign); null means nil.
  void SetObject(TPersistent& obj, TPersistent* value) const;

  // Enumeration member index by name (case-insensitive); nullopt if none.
  std::optional<int64_t> MemberIndex(std::string_view memberName) const;

  // Builder steps.
  PropertyInfo&& MappedAs(std::string typeName) && { typeName_ = std::move(typeName); return std::move(*this); }
  PropertyInfo&& WithDefault(int64_t value) && { default_ = value; return std::move(*this); }
  PropertyInfo&& StoredWhen(StoredTest test) && { stored_ = std::move(test); return std::move(*this); }
  template <class T>
  PropertyInfo&& StoredWhen(bool (T::*test)() const) && {
    stored_ = [test](const TPersistent& o) { return (static_cast<const T&>(o).*test)(); };
    return std::move(*this);
  }

 private:
  friend class Property;

  std::string name_;
  PropertyKind kind_;
  std::string typeName_;
  std::vector<std::string> memberNames_;
  std::optional<int64_t> default_;
  const ClassInfo* (*objectClass_)() = nullptr;
  StoredTest stored_;
  OrdinalGetter getOrdinal_;
  OrdinalSetter setOrdinal_;
  FloatGetter getFloat_;
  FloatSetter setFloat_;
  StringGetter getString_;
  StringSetter setString_;
  ObjectGetter getObject_;
  ObjectSetter setObject_;
};

namespace property_detail {

template <class M> struct MemberClass {};
template <class C, class M> struct MemberClass<M C::*> { using type = C; };

// The class a descriptor works on: given explicitly, or taken from the getter.
template <class T, class G> struct TargetClass { using type = T; };
template <class G> struct TargetClass<void, G> { using type = typename MemberClass<G>::type; };

template <class T, class G>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;

template <class T, class G>
auto MakeGetter(G get) {
  return [get](const TPersistent& o) -> decltype(auto) {
    return std::invoke(get, static_cast<const T&>(o));
  };
}

// Calls a setter of any accepted form with a value of the property's type.
template <class T, class V, class S>
void Store(const S& set, T& obj, V value) {
  if constexpr (std::is_member_object_pointer_v<S>) {
    obj.*set = std::move(value);
  } else {
    std::invoke(set, obj, std::move(value));
  }
}

template <class U>
const ClassInfo* DeclaredClass() {
  if constexpr (requires { U::StaticClassInfo(); }) {
    return &U::StaticClassInfo();
  } else {
    return nullptr;
  }
}

}  // namespace property_detail

// The builders of PropertyInfo (see the top of this file).
class Property {
 public:
  template <class T = void, class G, class S = std::nullptr_t>
  static PropertyInfo Integer(std::string name, G get, S set = nullptr,
                              std::optional<int64_t> def = std::nullopt) {
    return Ordinal<T>(std::move(name), PropertyKind::Integer, {}, get, set, def);
  }
  template <class T = void, class G, class S = std::nullptr_t>
  static PropertyInfo Char(std::string name, G get, S set = nullptr,
                           std::optional<int64_t> def = std::nullopt) {
    return Ordinal<T>(std::move(name), PropertyKind::Char, {}, get, set, def);
  }
  template <class T = void, class G, class S = std::nullptr_t>
  static PropertyInfo Enumeration(std::string name, std::vector<std::string> members, G get,
                                  S set = nullptr, std::optional<int64_t> def = std::nullopt) {
    return Ordinal<T>(std::move(name), PropertyKind::Enumeration, std::move(members), get, set, def);
  }
  // An enumeration with the members "False" and "True", type "Boolean".
  template <class T = void, class G, class S = std::nullptr_t>
  static PropertyInfo Boolean(std::string name, G get, S set = nullptr,
                              std::optional<bool> def = std::nullopt) {
    std::optional<int64_t> ordinalDefault;
    if (def) ordinalDefault = *def ? 1 : 0;
    return Ordinal<T>(std::move(name), PropertyKind::Enumeration, {"False", "True"}, get, set,
                      ordinalDefault)
        .MappedAs("Boolean");
  }
  // A set: bit i of the value is member i.
  template <class T = void, class G, class S = std::nullptr_t>
  static PropertyInfo Set(std::string name, std::vector<std::string> members, G get,
                          S set = nullptr, std::optional<int64_t> def = std::nullopt) {
    return Ordinal<T>(std::move(name), PropertyKind::Set, std::move(members), get, set, def);
  }

  template <class T = void, class G, class S = std::nullptr_t>
  static PropertyInfo Float(std::string name, G get, S set = nullptr) {
    using C = typename property_detail::TargetClass<T, G>::type;
    using V = property_detail::ValueOf<C, G>;
    PropertyInfo info(std::move(name), PropertyKind::Float);
    auto getter = property_detail::MakeGetter<C>(get);
    info.getFloat_ = [getter](const TPersistent& o) { return static_cast<Extended>(getter(o)); };
    if constexpr (!std::is_null_pointer_v<S>) {
      info.setFloat_ = [set](TPersistent& o, Extended v) {
        property_detail::Store(set, static_cast<C&>(o), static_cast<V>(v));
      };
    }
    return info;
  }

  template <class T = void, class G, class S = std::nullptr_t>
  static PropertyInfo String(std::string name, G get, S set = nullptr) {
    using C = typename property_detail::TargetClass<T, G>::type;
    PropertyInfo info(std::move(name), PropertyKind::String);
    auto getter = property_detail::MakeGetter<C>(get);
    info.getString_ = [getter](const TPersistent& o) { return std::string(getter(o)); };
    if constexpr (!std::is_null_pointer_v<S>) {
      info.setString_ = [set](TPersistent& o, const std::string& v) {
        property_detail::Store(set, static_cast<C&>(o), std::string(v));
      };
    }
    return info;
  }

  // An object-valued property whose setter copies the given object into the
  // held one (Assign), the usual rule: the owner keeps its object.
  template <class T = void, class G>
  static PropertyInfo Object(std::string name, G get) {
    PropertyInfo info = ReadOnlyObject<T>(std::move(name), get);
    info.setObject_ = [getter = info.getObject_](TPersistent& o, TPersistent* value) {
      TPersistent* held = getter(o);
      if (held && value) held->Assign(*value);
    };
    return info;
  }
  // An object-valued property with its own setter, called with the new value
  // (null for nil) as TPersistent* or as the held type's pointer.
  template <class T = void, class G, class S>
  static PropertyInfo Object(std::string name, G get, S set) {
    using C = typename property_detail::TargetClass<T, G>::type;
    using U = std::remove_cvref_t<std::remove_pointer_t<property_detail::ValueOf<C, G>>>;
    PropertyInfo info = ReadOnlyObject<T>(std::move(name), get);
    info.setObject_ = [set](TPersistent& o, TPersistent* value) {
      if constexpr (std::is_invocable_v<S, C&, TPersistent*>) {
        std::invoke(set, static_cast<C&>(o), value);
      } else {
        auto* typed = dynamic_cast<U*>(value);
        if (value == nullptr || typed != nullptr) std::invoke(set, static_cast<C&>(o), typed);
      }
    };
    return info;
  }
  template <class T = void, class G>
  static PropertyInfo ReadOnlyObject(std::string name, G get) {
    using C = typename property_detail::TargetClass<T, G>::type;
    using R = std::invoke_result_t<G, const C&>;
    using U = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<R>>>;
    PropertyInfo info(std::move(name), PropertyKind::Class);
    info.objectClass_ = &property_detail::DeclaredClass<U>;
    auto getter = property_detail::MakeGetter<C>(get);
    info.getObject_ = [getter](const TPersistent& o) -> TPersistent* {
      if constexpr (std::is_pointer_v<std::remove_cvref_t<R>>) {
        return const_cast<U*>(getter(o));
      } else {
        return const_cast<U*>(&getter(o));
      }
    };
    return info;
  }

  // An event property: listed, never streamed nor shown.
  static PropertyInfo Method(std::string name) { return PropertyInfo(std::move(name), PropertyKind::Method); }

 private:
  template <class T, class G, class S>
  static PropertyInfo Ordinal(std::string name, PropertyKind kind, std::vector<std::string> members,
                              G get, S set, std::optional<int64_t> def) {
    using C = typename property_detail::TargetClass<T, G>::type;
    using V = property_detail::ValueOf<C, G>;
    PropertyInfo info(std::move(name), kind);
    info.memberNames_ = std::move(members);
    info.default_ = def;
    auto getter = property_detail::MakeGetter<C>(get);
    info.getOrdinal_ = [getter](const TPersistent& o) { return static_cast<int64_t>(getter(o)); };
    if constexpr (!std::is_null_pointer_v<S>) {
      info.setOrdinal_ = [set](TPersistent& o, int64_t v) {
        property_detail::Store(set, static_cast<C&>(o), static_cast<V>(v));
      };
    }
    return info;
  }
};

}  // namespace vornak
