// Dyna-variables: named variables that host callbacks serve.  TDynaVars is
// the process-wide list of providers (a provider's number is its place in
// the list, stored in compiled programs); TInternalVar is the provider that
// always exists, serving "Result".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/compile_links.h"
#include "script/variant.h"

namespace vornak {

// Names arrive upper-cased (GBK); -1 means "not mine".
using TDynaVarNameTOId = std::function<int32_t(std::string_view name)>;
using TDynaGetVar = std::function<Variant(int32_t id)>;
using TDynaSetVar = std::function<void(int32_t id, const Variant& value)>;

struct TDynaVarItem {
  std::string name;  // upper case (GBK)
  TDynaVarNameTOId nameToId;
  TDynaGetVar get;
  TDynaSetVar set;
  bool owned = false;           // serves only scripts compiled for `owner`
  const void* owner = nullptr;  // the host component; not owned
  bool removed = false;         // kept in place so later numbers stay valid
};

class TDynaVars {
 public:
  // Adds a provider, or replaces the callbacks of the provider of that name
  // (UTF-8), keeping its number.  Returns the number.
  int Add(std::string_view name, bool owned, const void* owner, TDynaVarNameTOId nameToId,
          TDynaGetVar get, TDynaSetVar set);
  // Removes the provider of a name; programs that still use it fail when
  // they reach it.
  void Remove(std::string_view name);

  // The provider that serves a name for scripts of `owner`: asked from the
  // last registered to the first, skipping providers owned by another
  // component.
  std::optional<DynaRef> Find(std::string_view upperName, const void* owner) const;

  // A provider by number; EScriptRunError when there is none (any more).
  const TDynaVarItem& Provider(int32_t number) const;
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<TDynaVarItem> items_;
};

// The process-wide providers, holding "__InternalVar" from their first use.
TDynaVars& DynaVars();

// The provider "__InternalVar": "Result" (id 0) and the names added to its
// list (ids 1, 2, ...), each holding one process-wide value.
class TInternalVar {
 public:
  int32_t NameToId(std::string_view upperName) const;
  // Integer 0 for an id it does not hold.
  Variant Get(int32_t id) const;
  // Ignored for an id it does not hold.
  void Set(int32_t id, const Variant& value);

  const Variant& Result() const { return values_[0]; }
  void SetResult(const Variant& value) { values_[0] = value; }
  // Adds a name (UTF-8) to the list; returns its id.
  int32_t AddName(std::string_view name);

 private:
  std::vector<std::string> names_{"RESULT"};
  std::vector<Variant> values_{Variant()};
};

TInternalVar& InternalVar();

}  // namespace vornak
