// Parameter lists with a sorted name index.
#include "calc/gj_calc_cs.h"

#include <algorithm>

#include "persist/text/text_codec.h"

namespace vornak {

int CompareNames(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(UpperAscii(a[i]));
    const auto y = static_cast<unsigned char>(UpperAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

size_t TGjCalcCs::LowerBound(std::string_view name) const {
  auto at = std::lower_bound(index_.begin(), index_.end(), name, [this](int item, std::string_view key) {
    return CompareNames(items_[static_cast<size_t>(item)].name, key) < 0;
  });
  return static_cast<size_t>(at - index_.begin());
}

int TGjCalcCs::IndexOfName(std::string_view name) const {
  const size_t at = LowerBound(name);
  if (at < index_.size() && CompareNames(items_[static_cast<size_t>(index_[at])].name, name) == 0) {
    return index_[at];
  }
  return -1;
}

std::string_view TGjCalcCs::ValueOf(std::string_view name) const {
  const int i = IndexOfName(name);
  return i < 0 ? std::string_view() : std::string_view(ValueAt(i));
}

void TGjCalcCs::PutValue(std::string_view name, std::string_view value) {
  const size_t at = LowerBound(name);
  if (at < index_.size()) {
    Item& item = items_[static_cast<size_t>(index_[at])];
    if (CompareNames(item.name, name) == 0) {
      item.value.assign(value);
      return;
    }
  }
  items_.push_back({std::string(name), std::string(value)});
  index_.insert(index_.begin() + static_cast<std::ptrdiff_t>(at), static_cast<int>(items_.size() - 1));
}

void TGjCalcCs::Put(std::string_view line) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return;
  PutValue(TrimBlanks(line.substr(0, eq)), line.substr(eq + 1));
}

void TGjCalcCs::PutLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Put(line);
}

void TGjCalcCs::GetLines(std::vector<std::string>& lines) const {
  for (const Item& item : items_) lines.push_back(item.name + "=" + item.value);
}

void TGjCalcCs::Delete(int i) {
  items_.erase(items_.begin() + i);
  index_.erase(std::find(index_.begin(), index_.end(), i));
  for (int& item : index_) {
    if (item > i) --item;
  }
}

void TGjCalcCs::Clear() {
  items_.clear();
  index_.clear();
}

}  // namespace vornak
