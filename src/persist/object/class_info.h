// ClassInfo: a streamable class's name, base class, published properties
// (declaration order, base class first) and virtual constructor.
//
// A class declares itself with VORNAK_CLASS(TName) in its body and defines
//   const ClassInfo& TName::StaticClassInfo() {
//     static const ClassInfo info = ClassInfo::Of<TName, TBase>("TName", {
//         Property::Integer("Gs", &TName::Gs, &TName::SetGs, 0), ...});
//     return info;
//   }
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "persist/object/property_info.h"

namespace vornak {

class TRvPersistent;

class ClassInfo {
 public:
  // The virtual constructor: a new object with the given owner (ignored by
  // classes that have none).
  using Factory = std::function<std::unique_ptr<TPersistent>(TRvPersistent* owner)>;

  ClassInfo(std::string name, const ClassInfo* parent, std::vector<PropertyInfo> ownProperties,
            Factory factory);
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  // The usual definition: parent is Base's class info; the factory calls
  // T(owner) or T() unless T is abstract.
  template <class T, class Base>
  static ClassInfo Of(std::string name, std::vector<PropertyInfo> ownProperties = {});

  const std::string& Name() const { return name_; }
  const ClassInfo* Parent() const { return parent_; }
  // Every published property, base classes first.  A descendant that
  // publishes a name again replaces the base entry in its place.
  const std::vector<const PropertyInfo*>& Properties() const { return properties_; }
  // Case-insensitive; nullptr when the class has no such property.
  const PropertyInfo* FindProperty(std::string_view name) const;

  bool InheritsFrom(const ClassInfo& other) const;
  bool CanCreate() const { return static_cast<bool>(factory_); }
  // Throws EFilerError when the class is abstract.
  std::unique_ptr<TPersistent> Create(TRvPersistent* owner) const;

 private:
  std::string name_;
  const ClassInfo* parent_;
  std::vector<PropertyInfo> ownProperties_;
  std::vector<const PropertyInfo*> properties_;
  Factory factory_;
};

template <class T, class Base>
ClassInfo ClassInfo::Of(std::string name, std::vector<PropertyInfo> ownProperties) {
  static_assert(std::is_base_of_v<Base, T>);
  Factory factory;
  if constexpr (!std::is_abstract_v<T>) {
    if constexpr (std::is_constructible_v<T, TRvPersistent*>) {
      factory = [](TRvPersistent* owner) -> std::unique_ptr<TPersistent> {
        return std::make_unique<T>(owner);
      };
    } else if constexpr (std::is_default_constructible_v<T>) {
      factory = [](TRvPersistent*) -> std::unique_ptr<TPersistent> { return std::make_unique<T>(); };
    }
  }
  return ClassInfo(std::move(name), &Base::StaticClassInfo(), std::move(ownProperties),
                   std::move(factory));
}

}  // namespace vornak

// Declares the class-info pair of a streamable class (inside its body).
#define VORNAK_CLASS(ClassName)                                                   \
 public:                                                                          \
  static const ::vornak::ClassInfo& StaticClassInfo();                            \
  const ::vornak::ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
