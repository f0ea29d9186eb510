// The class registry: a case-insensitive map from class name to ClassInfo.
#include "persist/object/class_registry.h"

#include <map>
#include <string>

#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/object/rv_persistent.h"
#include "persist/text/text_codec.h"

namespace vornak {

// Fills the registry with the core classes (core_classes.cpp) on first use.
void RegisterCoreClasses(std::map<std::string, const ClassInfo*>& classes);

namespace {

// Keys are the upper-cased names (class names are ASCII identifiers).
std::map<std::string, const ClassInfo*>& Classes() {
  // The map is filled with the core classes on its first use, so they are always present before
  // any RegisterClass call.
  static std::map<std::string, const ClassInfo*> classes = [] {
    std::map<std::string, const ClassInfo*> core;
    RegisterCoreClasses(core);
    return core;
  }();
  return classes;
}

}  // namespace

void RegisterClass(const ClassInfo& cls) {
  // emplace never overwrites an entry. Registering the same ClassInfo again finds its own address
  // and passes.
  auto [it, inserted] = Classes().emplace(UpperCaseAscii(cls.Name()), &cls);
  // A different class under a name differing only in case ("TFoo" and "tfoo") is rejected.
  if (!inserted && it->second != &cls) {
    throw EFilerError(FormatText(texts::kClassExists, cls.Name()));
  }
}

const ClassInfo* FindClass(std::string_view name) {
  // The lookup is upper-cased too, so any case of a registered name matches.
  auto it = Classes().find(UpperCaseAscii(name));
  return it == Classes().end() ? nullptr : it->second;
}

const ClassInfo& GetClass(std::string_view name) {
  const ClassInfo* cls = FindClass(name);
  if (!cls) throw EClassNotFound(FormatText(texts::kClassNotFound, name));
  return *cls;
}

std::unique_ptr<TPersistent> CreateObject(std::string_view className, TRvPersistent* owner) {
  return GetClass(className).Create(owner);
}

std::unique_ptr<TRvPersistent> CreatePersistent(const ClassInfo& cls, TRvPersistent* owner) {
  // The class chain is checked before creating, so no object of a wrong kind is built.
  if (!cls.InheritsFrom(TRvPersistent::StaticClassInfo())) {
    throw EClassNotFound(FormatText(texts::kNotPersistentClass, cls.Name()));
  }
  std::unique_ptr<TPersistent> obj = cls.Create(owner);
  auto* persistent = dynamic_cast<TRvPersistent*>(obj.get());
  // If the cast fails, obj still owns the object and destroys it while the exception propagates.
  if (!persistent) throw EClassNotFound(FormatText(texts::kNotPersistentClass, cls.Name()));
  // Ownership moves from obj to the returned pointer of the derived type without destroying the
  // object.
  obj.release();
  return std::unique_ptr<TRvPersistent>(persistent);
}

std::unique_ptr<TRvPersistent> CreatePersistent(std::string_view className, TRvPersistent* owner) {
  return CreatePersistent(GetClass(className), owner);
}

}  // namespace vornak
