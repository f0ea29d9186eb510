// The identifier table and its scope-chain lookup.
#include "script/ident_table.h"

namespace vornak {

const TIdentListItem* TIdentList::Find(std::string_view key) const {
  auto it = items_.find(key);
  return it == items_.end() ? nullptr : &it->second;
}

const TIdentListItem* TIdentList::Lookup(std::string_view prefix, std::string_view name) const {
  std::string key;
  for (;;) {
    key.assign(prefix).append(name);
    if (const TIdentListItem* item = Find(key)) return item;
    if (prefix.empty()) return nullptr;
    // Drop the last component: "A.B." -> "A.", "A." -> "".
    prefix.remove_suffix(1);
    const size_t dot = prefix.rfind('.');
    prefix = dot == std::string_view::npos ? std::string_view() : prefix.substr(0, dot + 1);
  }
}

bool TIdentList::Add(TIdentListItem item) {
  std::string key = item.key;
  return items_.emplace(std::move(key), std::move(item)).second;
}

}  // namespace vornak
