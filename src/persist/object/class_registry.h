// The process-wide class registry: every class that a stream or snapshot can
// name is registered here and created by name through its virtual
// constructor.  The classes of the persistence core register themselves on
// first use; other subsystems call RegisterClass at start-up.
#pragma once

#include <memory>
#include <string_view>

#include "persist/object/class_info.h"

namespace vornak {

class TRvPersistent;

// Registers a class under its name.  Registering the same class again does
// nothing; another class of the same name is EFilerError("A class named %s
// already exists").
void RegisterClass(const ClassInfo& cls);
template <class T>
void RegisterClass() { RegisterClass(T::StaticClassInfo()); }

// Case-insensitive look-up; nullptr when the name is not registered.
const ClassInfo* FindClass(std::string_view name);
// As FindClass, but an unknown name is EClassNotFound("Class %s not found").
const ClassInfo& GetClass(std::string_view name);

// Creates an object of the named class with Create(owner).  Throws
// EClassNotFound for an unknown name, EFilerError for an abstract class.
std::unique_ptr<TPersistent> CreateObject(std::string_view className, TRvPersistent* owner);
// The same for classes that must derive from TRvPersistent (list items,
// nested objects); a registered class of another kind is EClassNotFound.
std::unique_ptr<TRvPersistent> CreatePersistent(std::string_view className, TRvPersistent* owner);
std::unique_ptr<TRvPersistent> CreatePersistent(const ClassInfo& cls, TRvPersistent* owner);

}  // namespace vornak
