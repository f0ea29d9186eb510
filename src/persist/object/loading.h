// Process-wide state of the persistence core: the Loading flag (set while an
// object stream is read; suppresses change notifications and re-sorting) and
// the property names hidden from the property tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vornak {

bool IsLoading();
void SetLoading(bool loading);

// Sets the Loading flag for the duration of a read and puts the previous
// value back on every exit, so a failed read never leaves it set.
class LoadingScope {
 public:
  LoadingScope() : previous_(IsLoading()) { SetLoading(true); }
  ~LoadingScope() { SetLoading(previous_); }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  bool previous_;
};

// Names of properties the property tree never shows (start-up adds "GjJsGs"
// and "FigureUsesType").
void AddHiddenPropertyName(std::string name);
void ClearHiddenPropertyNames();
const std::vector<std::string>& HiddenPropertyNames();
bool IsHiddenPropertyName(std::string_view name);  // case-insensitive

}  // namespace vornak
