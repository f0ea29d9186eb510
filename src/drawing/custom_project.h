// TCustomProject: the captioned base of the project class; and
// TExportFilter, the filter name a report document exports with.
#pragma once

#include <string>

#include "persist/object/cap_persistent.h"

namespace vornak {

class TCustomProject : public TCapPersistent {
  VORNAK_CLASS(TCustomProject)
 public:
  using TCapPersistent::TCapPersistent;
};

class TExportFilter {
 public:
  explicit TExportFilter(std::string filterName = {}) : filterName_(std::move(filterName)) {}
  const std::string& FilterName() const { return filterName_; }
  void SetFilterName(std::string name) { filterName_ = std::move(name); }

 private:
  std::string filterName_;
};

}  // namespace vornak
