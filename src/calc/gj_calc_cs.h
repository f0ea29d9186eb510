// TGjCalcCs: a list of parameters (a name and its value text, written as the
// parameter line name "=" value) kept in the order they were added, with a
// hash index by name so that a look-up reads one or two names (scripts read
// and write parameters by name thousands of times per component).  Names
// compare with the ASCII letters folded.  The calculation keeps three of them per
// component (figure, entered and working values); they are not streamed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/text/number_parse.h"
#include "script/variant.h"

namespace vornak {

// <0, 0, >0: the bytes compared with the ASCII letters folded to upper case.
int CompareNames(std::string_view a, std::string_view b);
// Whether the names are the same with the ASCII letters folded.
inline bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')) return false;
  }
  return true;
}

// What a value text is known to read as: the number ParseExtended gives,
// and, when not null, what TGjCalcCs::ParsedAt's parse gives.
struct KnownReading {
  Extended number = 0;
  const Variant* reading = nullptr;
};

class TGjCalcCs {
 public:
  // Splits the line at its first "=" (the name trimmed); a line without "="
  // is ignored.  A present name takes the value, an absent one is appended.
  void Put(std::string_view line);
  void PutLines(const std::vector<std::string>& lines);
  // What Clear and PutLines(lines) would leave, when the lines name exactly
  // the items in their order: the values are taken anew and the names, their
  // index and NamesStamp stay.  False, and nothing changed, otherwise.
  bool ReassignLines(const std::vector<std::string>& lines);
  // The same with name and value apart.
  void PutValue(std::string_view name, std::string_view value);
  // Appends a parameter line per item, in item order.
  void GetLines(std::vector<std::string>& lines) const;

  int Count() const { return static_cast<int>(items_.size()); }
  // The item of the name, or -1.
  int IndexOfName(std::string_view name) const { return IndexOfName(name, NameHash(name)); }
  // The value text of the name; empty when absent.
  std::string_view ValueOf(std::string_view name) const { return ValueOf(name, NameHash(name)); }

  // The hash the index files a name under (the same in every list), and
  // the look-ups with it given: a name looked up in several lists is
  // hashed once.
  static size_t NameHash(std::string_view name);
  int IndexOfName(std::string_view name, size_t hash) const {
    return slots_.empty() ? -1 : slots_[SlotOf(name, hash)].item;
  }
  std::string_view ValueOf(std::string_view name, size_t hash) const;
  // known: what value reads as, when the caller knows it (see SetValueAt).
  void PutValue(std::string_view name, std::string_view value, size_t hash, const KnownReading* known = nullptr);
  const std::string& NameAt(int i) const { return items_[static_cast<size_t>(i)].name; }
  const std::string& ValueAt(int i) const { return items_[static_cast<size_t>(i)].value; }
  void SetValueAt(int i, std::string_view text) {
    Item& item = items_[static_cast<size_t>(i)];
    item.value.assign(text);
    item.Forget();
    Touch();
  }
  // The same for a text whose reading the caller knows (a whole number
  // written as its digits), so that it is not parsed back.
  void SetValueAt(int i, std::string_view text, const KnownReading& known) {
    SetValueAt(i, text);
    items_[static_cast<size_t>(i)].Know(known);
  }
  // The value of item i as parse makes it of the item's name and value
  // text, kept until the value changes: scripts read the same values over
  // and over, and parsing a number is dear.
  template <class Parse>
  const Variant& ParsedAt(int i, Parse parse) const {
    const Item& item = items_[static_cast<size_t>(i)];
    if (!item.hasParsed) {
      item.parsed = parse(std::string_view(item.name), std::string_view(item.value));
      item.hasParsed = true;
    }
    return item.parsed;
  }
  // ParseExtended of item i's value, kept the same way.
  std::optional<Extended> NumberAt(int i) const {
    const Item& item = items_[static_cast<size_t>(i)];
    if (item.number == Item::kUnread) {
      const std::optional<Extended> number = ParseExtended(item.value);
      item.number = number ? Item::kNumber : Item::kNoNumber;
      item.numberValue = number.value_or(0);
    }
    return item.number == Item::kNumber ? std::optional<Extended>(item.numberValue) : std::nullopt;
  }
  // Removes item i; the later items move up one place.
  void Delete(int i);
  void Clear();

  // Changes with every change of the list, and no two lists ever share one
  // (0: never changed, so empty): a check over the values can be skipped
  // while the stamp it saw stays.
  uint64_t Stamp() const { return stamp_; }
  // The same for the names alone: while it stays, every name keeps its
  // index and no name comes or goes.
  uint64_t NamesStamp() const { return namesStamp_; }

 private:
  static uint64_t NewStamp();
  void Touch() { stamp_ = NewStamp(); }
  void TouchNames() { stamp_ = namesStamp_ = NewStamp(); }

  struct Item {
    enum NumberState : uint8_t { kUnread, kNumber, kNoNumber };
    std::string name;
    std::string value;
    mutable Variant parsed;  // see ParsedAt
    mutable bool hasParsed = false;
    mutable NumberState number = kUnread;  // see NumberAt
    mutable Extended numberValue = 0;

    void Forget() {
      hasParsed = false;
      number = kUnread;
    }
    void Know(const KnownReading& known) {
      if (known.reading) {
        parsed = *known.reading;
        hasParsed = true;
      }
      number = kNumber;
      numberValue = known.number;
    }
  };
  // The slot of the index that holds name's item, or the empty slot where
  // it would go.  Inline: every parameter read probes up to three lists.
  size_t SlotOf(std::string_view name, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    const auto tag = static_cast<uint32_t>(hash >> 32);
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.item == kEmpty) return at;
      if (slot.tag == tag && SameName(items_[static_cast<size_t>(slot.item)].name, name)) return at;
    }
  }
  // Indexes every item anew in a table of at least minSlots slots.
  void Rehash(size_t minSlots);

  std::vector<Item> items_;  // in the order they were added
  // Open addressing with linear probing: item numbers, kEmpty where none,
  // each with 32 bits of its name's hash, so that a probe past another name
  // rarely compares names; a power of two in size, at most half full.
  static constexpr int kEmpty = -1;
  struct Slot {
    int32_t item = kEmpty;
    uint32_t tag = 0;
  };
  std::vector<Slot> slots_;
  uint64_t stamp_ = 0;
  uint64_t namesStamp_ = 0;
};

}  // namespace vornak
