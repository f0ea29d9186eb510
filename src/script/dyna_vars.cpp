// The dyna-variable providers and the internal variables.
#include "script/dyna_vars.h"

#include "persist/text/text_codec.h"
#include "script/gbk_case.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {

// The name is converted to GBK and upper-cased before the search, so "result" and "RESULT" count
// as one provider. The new item always carries removed = false.
int TDynaVars::Add(std::string_view name, bool owned, const void* owner, TDynaVarNameTOId nameToId,
                   TDynaGetVar get, TDynaSetVar set) {
  TDynaVarItem item{AnsiUpperCaseGbk(Utf8ToGbk(name)), std::move(nameToId), std::move(get), std::move(set),
                    owned, owner, false};
  // A same-named entry is overwritten in place, even one marked removed, so it keeps its number
  // and a removed provider comes back under its old number.
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].name == item.name) {
      items_[i] = std::move(item);
      return static_cast<int>(i);
    }
  }
  items_.push_back(std::move(item));
  return Count() - 1;
}

// Matching entries are overwritten with empty callbacks and removed = true rather than erased, so
// the numbers of later providers do not shift.
void TDynaVars::Remove(std::string_view name) {
  const std::string key = AnsiUpperCaseGbk(Utf8ToGbk(name));
  for (TDynaVarItem& item : items_)
    if (item.name == key) item = TDynaVarItem{key, {}, {}, {}, false, nullptr, true};
}

std::optional<DynaRef> TDynaVars::Find(std::string_view upperName, const void* owner) const {
  // The search runs from the last entry to the first, so a later provider shadows an earlier one
  // that answers the same name. Removed entries, entries without nameToId and entries owned by
  // another owner are skipped.
  for (int i = Count() - 1; i >= 0; --i) {
    const TDynaVarItem& item = items_[i];
    if (item.removed || !item.nameToId || (item.owned && item.owner != owner)) continue;
    const int32_t id = item.nameToId(upperName);
    if (id != -1) return DynaRef{i, id};
  }
  return std::nullopt;
}

const TDynaVarItem& TDynaVars::Provider(int32_t number) const {
  if (number < 0 || number >= Count() || items_[number].removed)
    throw EScriptRunError(script_texts::kUnknownProvider);
  return items_[number];
}

TDynaVars& DynaVars() {
  // The list is allocated once and never freed. It starts empty, so "__InternalVar" is always
  // number 0. Its callbacks forward to InternalVar().
  static TDynaVars* vars = [] {
    auto* v = new TDynaVars;
    v->Add("__InternalVar", false, nullptr,
           [](std::string_view name) { return InternalVar().NameToId(name); },
           [](int32_t id) { return InternalVar().Get(id); },
           [](int32_t id, const Variant& value) { InternalVar().Set(id, value); });
    return v;
  }();
  return *vars;
}

int32_t TInternalVar::NameToId(std::string_view upperName) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == upperName) return static_cast<int32_t>(i);
  return -1;
}

Variant TInternalVar::Get(int32_t id) const {
  // An out-of-range id gives integer 0 rather than throwing.
  if (id < 0 || static_cast<size_t>(id) >= values_.size()) return Variant(int32_t{0});
  return values_[id];
}

void TInternalVar::Set(int32_t id, const Variant& value) {
  if (id >= 0 && static_cast<size_t>(id) < values_.size()) values_[id] = value;
}

int32_t TInternalVar::AddName(std::string_view name) {
  const std::string key = AnsiUpperCaseGbk(Utf8ToGbk(name));
  // An existing name returns its old id and keeps its value. names_ and values_ always grow
  // together, so an id indexes both.
  if (int32_t id = NameToId(key); id != -1) return id;
  names_.push_back(key);
  values_.emplace_back();
  return static_cast<int32_t>(names_.size()) - 1;
}

TInternalVar& InternalVar() {
  // This object is allocated once and never freed.
  static TInternalVar* internal = new TInternalVar;
  return *internal;
}

}  // namespace vornak
