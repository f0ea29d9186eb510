// TPropInfoList: the published properties of one object's class that are of
// the given kinds, in declaration order (base classes first).
#pragma once

#include <string_view>
#include <vector>

#include "persist/object/property_info.h"

namespace vornak {

class TPropInfoList {
 public:
  TPropInfoList(const TPersistent& obj, PropertyKinds kinds);

  int Count() const { return static_cast<int>(props_.size()); }
  const PropertyInfo& Items(int i) const { return *props_.at(i); }
  // Case-insensitive; nullptr when absent.
  const PropertyInfo* Find(std::string_view name) const;

  auto begin() const { return props_.begin(); }
  auto end() const { return props_.end(); }

 private:
  std::vector<const PropertyInfo*> props_;
};

}  // namespace vornak
