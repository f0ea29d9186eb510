// The process-wide Loading flag and hidden property names.
#include "persist/object/loading.h"

#include <algorithm>

#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// There is one flag for the whole process, and LoadingScope saves and restores it, so a nested
// read leaves the outer read's value in place.
bool loadingFlag = false;

std::vector<std::string>& HiddenNames() {
  // Keeping the list as a function-local static builds it on first use, whatever order static
  // initializers run in.
  static std::vector<std::string> names;
  return names;
}

}  // namespace

bool IsLoading() { return loadingFlag; }
void SetLoading(bool loading) { loadingFlag = loading; }

void AddHiddenPropertyName(std::string name) { HiddenNames().push_back(std::move(name)); }
void ClearHiddenPropertyNames() { HiddenNames().clear(); }
const std::vector<std::string>& HiddenPropertyNames() { return HiddenNames(); }

bool IsHiddenPropertyName(std::string_view name) {
  const auto& names = HiddenNames();
  // This is a linear, case-insensitive scan, so a name added twice still answers the same.
  return std::any_of(names.begin(), names.end(),
                     [name](const std::string& hidden) { return SameText(hidden, name); });
}

}  // namespace vornak
