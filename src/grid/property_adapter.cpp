// The generic adapter over published properties.
#include "grid/property_adapter.h"

#include <algorithm>
#include <stdexcept>

#include "persist/object/class_info.h"
#include "persist/object/persistent.h"
#include "persist/object/property_info.h"
#include "persist/object/rv_persistent.h"
#include "persist/object/undo_save_list.h"
#include "persist/text/errors.h"
#include "persist/text/float_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// A boolean is an enumeration that has a member named "False" in any letter case.
bool IsBoolean(const PropertyInfo& prop) {
  const auto& names = prop.MemberNames();
  return prop.Kind() == PropertyKind::Enumeration &&
         std::any_of(names.begin(), names.end(), [](const std::string& n) { return SameText(n, "False"); });
}

DataColumn ColumnFor(const PropertyInfo& prop, const std::string& field) {
  // The defaults are Text, size 240, width 20, not required and no choices. A non-boolean
  // enumeration stays Text with size 30, since it is shown by member names.
  DataColumn column{field, ColumnType::Text, 240, field, 20, false, {}};
  switch (prop.Kind()) {
    case PropertyKind::Integer: column.type = ColumnType::Integer; break;
    case PropertyKind::Char: column.type = ColumnType::SmallInteger; break;
    case PropertyKind::Float: column.type = ColumnType::Float; break;
    case PropertyKind::Enumeration:
      if (IsBoolean(prop)) column.type = ColumnType::Boolean;
      else column.size = 30;
      break;
    default: break;
  }
  // Non-text columns get size 0 and width 10 (a comma expression: both assignments run).
  if (column.type != ColumnType::Text) column.size = 0, column.width = 10;
  return column;
}

std::string SetText(const PropertyInfo& prop, int64_t bits) {
  std::string text;
  const auto& names = prop.MemberNames();
  // Bit i names member i. The cap of 63 keeps the shift inside int64_t. With members a, b, c and
  // bits 5, the text is "[a,c]".
  for (size_t i = 0; i < names.size() && i < 63; ++i) {
    if (bits & (int64_t{1} << i)) text += (text.empty() ? "" : ",") + names[i];
  }
  return "[" + text + "]";
}

std::optional<int64_t> ReadSet(const PropertyInfo& prop, std::string_view text) {
  text = TrimBlanks(text);
  // Brackets are required. "[]" gives 0.
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
  text = text.substr(1, text.size() - 2);
  int64_t bits = 0;
  while (!TrimBlanks(text).empty()) {
    const size_t comma = text.find(',');
    // Each comma-separated piece is trimmed and looked up by name, and one unknown name rejects
    // the whole text. "[a, c]" gives 5.
    const std::optional<int64_t> member = prop.MemberIndex(TrimBlanks(text.substr(0, comma)));
    if (!member) return std::nullopt;
    bits |= int64_t{1} << *member;
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return bits;
}

// The ordinal a text gives the property, if it fits.
std::optional<int64_t> ReadOrdinal(const PropertyInfo& prop, std::string_view text) {
  switch (prop.Kind()) {
    case PropertyKind::Set: return ReadSet(prop, text);
    case PropertyKind::Enumeration: {
      // A member name is tried first, then a number within the member count. With three members,
      // "2" is accepted and "3" is refused.
      if (std::optional<int64_t> member = prop.MemberIndex(TrimBlanks(text))) return member;
      std::optional<int64_t> value = ParseInteger(TrimBlanks(text));
      if (value && (*value < 0 || *value >= static_cast<int64_t>(prop.MemberNames().size()))) return std::nullopt;
      return value;
    }
    case PropertyKind::Char: {
      std::optional<int64_t> value = ParseInteger(TrimBlanks(text));
      // A char takes 0 to 255.
      if (value && (*value < 0 || *value > 255)) return std::nullopt;
      return value;
    }
    // Other ordinal kinds are parsed with no range check here. A setter's Error is caught in
    // SetPropertyText.
    default: return ParseInteger(TrimBlanks(text));
  }
}

}  // namespace

std::string PropertyText(const TPersistent& obj, const PropertyInfo& prop) {
  switch (prop.Kind()) {
    case PropertyKind::Integer:
    case PropertyKind::Char: return std::to_string(prop.GetOrdinal(obj));
    case PropertyKind::Enumeration: {
      const int64_t value = prop.GetOrdinal(obj);
      const auto& names = prop.MemberNames();
      // An out-of-range ordinal is shown as its number instead of a name.
      return value >= 0 && value < static_cast<int64_t>(names.size()) ? names[value] : std::to_string(value);
    }
    case PropertyKind::Set: return SetText(prop, prop.GetOrdinal(obj));
    case PropertyKind::Float: return FloatToStr(prop.GetFloat(obj));
    case PropertyKind::String: return prop.GetString(obj);
    case PropertyKind::Class:
    case PropertyKind::Method: break;
  }
  return {};
}

bool SetPropertyText(TPersistent& obj, const PropertyInfo& prop, const std::string& text) {
  // Text equal to the current value counts as written, even for a read-only property, so
  // re-entering the shown value is never refused.
  if (PropertyText(obj, prop) == text) return true;
  if (!prop.IsWritable()) return false;
  try {
    switch (prop.Kind()) {
      case PropertyKind::Float: {
        const std::optional<Extended> value = ParseExtended(TrimBlanks(text));
        if (!value) return false;
        prop.SetFloat(obj, *value);
        return true;
      }
      // Strings are stored as typed, untrimmed, unlike numbers.
      case PropertyKind::String: prop.SetString(obj, text); return true;
      case PropertyKind::Class:
      case PropertyKind::Method: return false;
      default: {
        const std::optional<int64_t> value = ReadOrdinal(prop, text);
        if (!value) return false;
        prop.SetOrdinal(obj, *value);
        return true;
      }
    }
  } catch (const Error&) {
    return false;
  }
}

PropertyGridAdapter::PropertyGridAdapter(TRvUndoSavePersistentList& list, const ClassInfo& itemClass)
    : list_(list), itemClass_(itemClass) {
  // Columns come from a temporary item, destroyed at the end of the statement. Only object
  // properties that this item holds get nested columns. A class that cannot be created gives no
  // columns.
  if (itemClass_.CanCreate()) AddColumns(*itemClass_.Create(nullptr), "", {}, 0);
  // The rows are the list's items at construction, in list order.
  for (int i = 0; i < list_.Count(); ++i) rows_.push_back(list_.Items(i));
  OpenRows(static_cast<int>(rows_.size()));
}

PropertyGridAdapter::~PropertyGridAdapter() = default;

void PropertyGridAdapter::AddColumns(const TPersistent& obj, const std::string& prefix, Path path, int depth) {
  for (const PropertyInfo* prop : obj.GetClassInfo().Properties()) {
    Path here = path;
    here.push_back(prop);
    if (prop->Kind() == PropertyKind::Method) continue;
    if (prop->Kind() != PropertyKind::Class) {
      columns_.push_back(ColumnFor(*prop, prefix + prop->Name()));
      paths_.push_back(std::move(here));
    } else if (const TPersistent* held = prop->GetObject(obj); held && depth < kMaxDepth) {
      AddColumns(*held, prefix + prop->Name() + ".", std::move(here), depth + 1);
    }
  }
}

TPersistent* PropertyGridAdapter::Holder(int row, int column) const {
  TPersistent* obj = rows_.at(row);
  const Path& path = paths_.at(column);
  // Every property but the last is followed. A nil step yields null, so ReadCell shows empty and
  // WriteCells refuses the cell.
  for (size_t i = 0; obj && i + 1 < path.size(); ++i) obj = path[i]->GetObject(*obj);
  return obj;
}

std::string PropertyGridAdapter::ReadCell(int row, int column) const {
  const TPersistent* obj = Holder(row, column);
  return obj ? PropertyText(*obj, *paths_.at(column).back()) : std::string();
}

std::vector<int> PropertyGridAdapter::WriteCells(int row, const std::vector<vornak::CellText>& cells) {
  std::vector<int> refused;
  for (const vornak::CellText& cell : cells) {
    TPersistent* obj = Holder(row, cell.column);
    if (!obj || !SetPropertyText(*obj, *paths_.at(cell.column).back(), cell.text)) refused.push_back(cell.column);
  }
  return refused;
}

void PropertyGridAdapter::CreatePending(int row) {
  std::unique_ptr<TPersistent> made = itemClass_.Create(nullptr);
  // The created item must be a TRvPersistent. Otherwise `made` still owns it and deletes it when
  // the exception leaves.
  pending_.reset(dynamic_cast<TRvPersistent*>(made.get()));
  if (pending_) made.release();
  else throw std::logic_error("grid item class " + itemClass_.Name() + " is not a TRvPersistent");
  // The pending item is only in rows_ until CommitPending gives it to the list.
  rows_.insert(rows_.begin() + row, pending_.get());
}

// The new item goes into the list before the next row's item (appended when
// it is the last row).
void PropertyGridAdapter::CommitPending(int row) {
  // The next row's item is looked up in the list. On the last row, or when that item is not found,
  // -1 makes the new item appended.
  const int next = row + 1 < static_cast<int>(rows_.size()) ? list_.IndexOf(rows_[row + 1]) : -1;
  // pending_ is moved into the list, which owns the item from then on; rows_ keeps the raw
  // pointer.
  if (next >= 0) list_.Insert(next, std::move(pending_));
  else list_.Add(std::move(pending_));
}

void PropertyGridAdapter::DropPending(int row) {
  rows_.erase(rows_.begin() + row);
  // Dropping frees the item, since the list never took it.
  pending_.reset();
}

void PropertyGridAdapter::DeleteItem(int row) {
  TRvPersistent* item = rows_.at(row);
  rows_.erase(rows_.begin() + row);
  list_.Remove(item);
}

}  // namespace vornak
