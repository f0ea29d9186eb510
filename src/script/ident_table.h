// The identifier table of a compilation: variables, parameters, function
// results and user routines, keyed by scope prefix plus upper-case name
// ("I", "F.X", "F.RESULT", "F.G.Y").
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

enum class IdentKind : uint8_t { Variable = 0, Routine = 1 };

// How a user routine takes a parameter.
enum class UserParamKind : uint8_t { Value = 0, Var = 1 };

struct TIdentListItem {
  std::string key;       // scope prefix + upper-case name
  int32_t Slot = 0;      // a variable's slot; a routine's entry label
  std::string TypeName;  // declared type or result type, as written
  IdentKind Kind = IdentKind::Variable;
  std::vector<UserParamKind> ParamKinds;
  std::vector<std::string> ParamNames;  // upper case, in order
};

class TIdentList {
 public:
  const TIdentListItem* Find(std::string_view key) const;
  // Looks the name up under the prefix, then under each shorter prefix
  // ("A.B." then "A." then ""): inner declarations hide outer ones.
  const TIdentListItem* Lookup(std::string_view prefix, std::string_view name) const;
  // Adds an item under its key; false when the key is taken.
  bool Add(TIdentListItem item);
  size_t Count() const { return items_.size(); }
  const std::map<std::string, TIdentListItem, std::less<>>& Items() const { return items_; }

 private:
  std::map<std::string, TIdentListItem, std::less<>> items_;
};

}  // namespace vornak
