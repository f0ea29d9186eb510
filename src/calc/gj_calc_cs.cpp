// Parameter lists with a hash index by folded name.
#include "calc/gj_calc_cs.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "persist/text/text_codec.h"

namespace vornak {

namespace {

constexpr unsigned char Fold(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - ('a' - 'A')) : u;
}

constexpr size_t kMinSlots = 64;

}  // namespace

int CompareNames(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = Fold(a[i]);
    const unsigned char y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// FNV-1a over the folded bytes.
size_t TGjCalcCs::NameHash(std::string_view name) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : name) h = (h ^ Fold(c)) * 0x100000001b3ULL;
  return static_cast<size_t>(h ^ (h >> 29));
}

// Stamps are unique over all threads: each thread takes them from blocks
// it reserves, so the common case costs no atomic operation.
uint64_t TGjCalcCs::NewStamp() {
  constexpr uint64_t kBlock = uint64_t{1} << 20;
  static std::atomic<uint64_t> nextBlock{1};
  thread_local uint64_t next = 0, end = 0;
  if (next == end) {
    next = nextBlock.fetch_add(1, std::memory_order_relaxed) * kBlock;
    end = next + kBlock;
  }
  return next++;
}

void TGjCalcCs::Rehash(size_t minSlots) {
  size_t size = kMinSlots;
  while (size < minSlots) size *= 2;
  slots_.assign(size, Slot{});
  for (size_t i = 0; i < items_.size(); ++i) {
    const std::string& name = items_[i].name;
    const size_t hash = NameHash(name);
    slots_[SlotOf(name, hash)] = {static_cast<int32_t>(i), static_cast<uint32_t>(hash >> 32)};
  }
}

std::string_view TGjCalcCs::ValueOf(std::string_view name, size_t hash) const {
  const int i = IndexOfName(name, hash);
  return i < 0 ? std::string_view() : std::string_view(ValueAt(i));
}

void TGjCalcCs::PutValue(std::string_view name, std::string_view value) { PutValue(name, value, NameHash(name)); }

void TGjCalcCs::PutValue(std::string_view name, std::string_view value, size_t hash, const KnownReading* known) {
  if (slots_.empty()) Rehash(kMinSlots);
  const size_t at = SlotOf(name, hash);
  if (slots_[at].item != kEmpty) {
    Touch();
    Item& item = items_[static_cast<size_t>(slots_[at].item)];
    item.value.assign(value);
    item.Forget();
    if (known) item.Know(*known);
    return;
  }
  TouchNames();
  Item& item = items_.emplace_back();
  item.name.assign(name);
  item.value.assign(value);
  if (known) item.Know(*known);
  if (items_.size() * 2 > slots_.size()) {
    Rehash(slots_.size() * 2);
  } else {
    slots_[at] = {static_cast<int32_t>(items_.size() - 1), static_cast<uint32_t>(hash >> 32)};
  }
}

bool TGjCalcCs::ReassignLines(const std::vector<std::string>& lines) {
  if (lines.size() != items_.size()) return false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || TrimBlanks(line.substr(0, eq)) != items_[i].name) return false;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    Item& item = items_[i];
    item.value.assign(line.substr(line.find('=') + 1));
    item.Forget();
  }
  Touch();
  return true;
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
  TouchNames();
  items_.erase(items_.begin() + i);
  Rehash(slots_.size());
}

void TGjCalcCs::Clear() {
  TouchNames();
  items_.clear();
  std::fill(slots_.begin(), slots_.end(), Slot{});
}

}  // namespace vornak
