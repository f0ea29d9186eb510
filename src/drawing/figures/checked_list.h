// CheckedList: a list of the figure model that takes items of one class
// only.  A snapshot (also from the clipboard) or a stream can name any
// registered class for an item; an item of another class is dropped, so the
// model never meets an item it does not know.
#pragma once

#include <memory>
#include <utility>

#include "persist/object/undo_save_list.h"

namespace vornak {

template <class Base, class Item>
class CheckedList : public Base {
 public:
  using Base::Base;

  // The index of the added item, or -1 when it was dropped.
  int Add(std::unique_ptr<TRvPersistent> item) override {
    if (!Accepts(item.get())) return -1;
    return Base::Add(std::move(item));
  }
  void Insert(int index, std::unique_ptr<TRvPersistent> item) override {
    if (Accepts(item.get())) Base::Insert(index, std::move(item));
  }
  Item& At(int i) const { return static_cast<Item&>(*this->Items(i)); }

 private:
  static bool Accepts(const TRvPersistent* item) {
    return item && item->InheritsFrom(Item::StaticClassInfo());
  }
};

}  // namespace vornak
