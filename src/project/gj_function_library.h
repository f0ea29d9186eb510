// TGJFunctionLibrary: the element-kind registry mapping a record's kind code
// Lx to its element class; a code nobody registered gives the error kind.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vornak {

class ClassInfo;
class TCustomGjsjElement;

struct TGJFunctionEntry {
  int32_t code = 0;           // 类型 kind code (Lx)
  const ClassInfo* elementClass = nullptr;  // a TCustomGjsjElement descendant
  std::string name;           // 名称 the kind's name, e.g. "柱"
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

}  // namespace vornak
