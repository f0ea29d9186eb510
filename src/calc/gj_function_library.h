// TGJFunctionLibrary: the element-kind registry mapping a record's kind code
// Lx to its element class; a code nobody registered gives the error kind.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class ClassInfo;
class TCustomGjsjElement;

struct TGJFunctionEntry {
  int32_t code = 0;                         // 类型 kind code (Lx)
  const ClassInfo* elementClass = nullptr;  // a TCustomGjsjElement descendant
  std::string name;                         // 名称 the kind's name, e.g. "柱"
};

class TGJFunctionLibrary {
 public:
  // Adds an entry unless the code is present (the first registration of a
  // code wins).  Throws Error when the class is no creatable element class.
  void Register(const ClassInfo& elementClass, int32_t code, const std::string& name);
  // A new element without owner: the registered class, or
  // TGjsjElement_Error for an unknown code.
  std::unique_ptr<TCustomGjsjElement> CreateElement(int32_t code) const;
  const TGJFunctionEntry* Find(int32_t code) const;
  const std::vector<TGJFunctionEntry>& Entries() const { return entries_; }

 private:
  std::vector<TGJFunctionEntry> entries_;
};

// The process-wide registry; the calculation kinds register into it at
// start-up, before any project is read.
TGJFunctionLibrary& GjFunctionLibrary();

// The sixteen kinds in their order of registration: code, name, and the
// element class's name.  The beam (3) and the graphic slab (12) register
// their classes themselves; until they do, their codes make error elements.
struct ElementKind {
  int32_t code;
  std::string_view name;
  std::string_view className;
};
extern const std::array<ElementKind, 16> kElementKinds;

// Registers the kinds of kElementKinds whose classes are registered for
// streaming, in that order.
void RegisterElementKinds(TGJFunctionLibrary& library);

}  // namespace vornak
