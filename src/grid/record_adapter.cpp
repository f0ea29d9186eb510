// The record adapter: columns from a table of the record's fields, cells
// read and written through the record's getters and setters.
#include "grid/record_adapter.h"

#include <algorithm>
#include <array>

#include "grid/grid_texts.h"
#include "grid/table_input_session.h"
#include "persist/text/errors.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"

namespace vornak {
namespace {

namespace texts = grid_texts;
using R = TGjsjkItem;

// One fixed column: its grid column and, for integer fields, the record's
// getter and setter (text fields and Mbbh are handled by name).
struct FixedColumn {
  std::string_view field;
  ColumnType type;
  int size;
  std::string_view caption;
  int width;
  bool required;
  int32_t (R::*get)() const;
  void (R::*set)(int32_t);
};

constexpr auto I = ColumnType::Integer;
constexpr auto T = ColumnType::Text;
// The array index is the grid column: ReadCell and WriteFixed index kFixed by column number.
constexpr std::array<FixedColumn, RecordGridAdapter::kFixedColumns> kFixed = {{
    {"Csh", I, 0, texts::kCaptionCsh, 4, true, &R::Csh, &R::SetCsh},
    {"Fxgcdh", I, 0, texts::kCaptionFxgcdh, 4, true, &R::Fxgcdh, &R::SetFxgcdh},
    {"GjBh", T, 30, texts::kCaptionGjBh, 16, false, nullptr, nullptr},
    {"Srsm", T, 30, texts::kCaptionSrsm, 8, false, nullptr, nullptr},
    {"Xtgs", I, 0, texts::kCaptionXtgs, 4, true, &R::Xtgs, &R::SetXtgs},
    {"Bhchd", I, 0, texts::kCaptionBhchd, 4, true, &R::Bhchd, &R::SetBhchd},
    {"Djcd", I, 0, texts::kCaptionDjcd, 4, true, &R::Djcd, &R::SetDjcd},
    {"Djlx", I, 0, texts::kCaptionDjlx, 4, true, &R::Djlx, &R::SetDjlx},
    {"KzLx", I, 0, texts::kCaptionKzLx, 4, true, &R::KzLx, &R::SetKzLx},
    {"Lx", I, 0, texts::kCaptionLx, 4, true, &R::Lx, &R::SetLx},
    {"Mbbh", T, 20, texts::kCaptionMbbh, 10, true, nullptr, nullptr},
}};
// The static_asserts pin these indexes to their fields, so reordering kFixed fails to compile
// rather than reading the wrong field.
constexpr int kGjBh = 2, kSrsm = 3, kMbbh = 10;
static_assert(kFixed[kGjBh].field == "GjBh" && kFixed[kSrsm].field == "Srsm" && kFixed[kMbbh].field == "Mbbh");
static_assert(kFixed[9].field == "Lx", "Lx is written before Mbbh");

}  // namespace

RecordGridAdapter::RecordGridAdapter(TGjsjkDoc& doc, std::vector<TGjsjkItem*> rows)
    : doc_(doc), rows_(std::move(rows)) {
  // Null records are dropped, so the grid may have fewer rows than were passed.
  rows_.erase(std::remove(rows_.begin(), rows_.end(), nullptr), rows_.end());
  BuildColumns();
  OpenRows(static_cast<int>(rows_.size()));
}

RecordGridAdapter::~RecordGridAdapter() = default;

void RecordGridAdapter::BuildColumns() {
  for (const FixedColumn& c : kFixed) {
    columns_.push_back({std::string(c.field), c.type, c.size, std::string(c.caption), c.width, c.required, {}});
  }
  std::vector<const TRecordElement*> elements;
  // Parameter columns come from the elements of the rows at construction.
  for (const TGjsjkItem* record : rows_) elements.push_back(&record->ZElement());
  AddParameterColumns(elements);
}

TRecordElement& RecordGridAdapter::Element(int row) const { return Record(row).ZElement(); }

bool RecordGridAdapter::Previews(int row) const { return PreviewsKind(Record(row).Lx()); }

std::unique_ptr<ElementGridAdapter> RecordGridAdapter::Subset(const std::vector<int>& rows) const {
  std::vector<TGjsjkItem*> records;
  for (int row : rows) records.push_back(&Record(row));
  return std::make_unique<RecordGridAdapter>(doc_, std::move(records));
}

std::string RecordGridAdapter::ReadCell(int row, int column) const {
  const TGjsjkItem& record = Record(row);
  // A parameter the element has no entered value for shows as empty.
  if (column >= kFixedColumns) return EnteredValue(record.ZElement(), columns_.at(column).field).value_or("");
  const FixedColumn& fixed = kFixed[column];
  // Integer fields go through their getter and the two text fields by index. The only column left
  // is Mbbh, read from the element.
  if (fixed.get) return std::to_string((record.*fixed.get)());
  if (column == kGjBh) return record.GjBh();
  if (column == kSrsm) return record.Srsm();
  return record.ZElement().Mbbh();
}

std::vector<int> RecordGridAdapter::WriteCells(int row, const std::vector<vornak::CellText>& cells) {
  TGjsjkItem& record = Record(row);
  std::vector<int> refused;
  for (const vornak::CellText& cell : cells) {
    // A refused cell does not stop the row's other cells.
    const bool written = cell.column < kFixedColumns
                             ? WriteFixed(record, cell.column, cell.text)
                             : WriteParameter(record.ZElement(), columns_.at(cell.column).field, cell.text);
    if (!written) refused.push_back(cell.column);
  }
  return refused;
}

// False when the text is not stored: not an integer, empty where required,
// or refused by the setter (by an error or by ignoring it).
bool RecordGridAdapter::WriteFixed(TGjsjkItem& record, int column, const std::string& text) {
  const FixedColumn& fixed = kFixed[column];
  const std::string_view trimmed = TrimBlanks(text);
  // Required columns refuse blank text. GjBh and Srsm are not required and are stored as typed,
  // untrimmed; Mbbh is stored trimmed.
  if (fixed.required && trimmed.empty()) return false;
  if (column == kGjBh) return record.SetGjBh(text), true;
  if (column == kSrsm) return record.SetSrsm(text), true;
  if (column == kMbbh) return ChangeTemplate(record.ZElement(), std::string(trimmed)), true;
  const std::optional<int32_t> value = ParseInt32(trimmed);
  if (!value) return false;
  try {
    (record.*fixed.set)(*value);
  } catch (const Error&) {
    return false;
  }
  // Reading the value back catches a setter that ignores or changes it. If the setter keeps 3 when
  // given 99, the getter's 3 differs from 99 and the cell is refused.
  return (record.*fixed.get)() == *value;
}

void RecordGridAdapter::CreatePending(int row) {
  // The pending record is not in the document until CommitPending.
  pending_ = std::make_unique<TGjsjkItem>();
  rows_.insert(rows_.begin() + row, pending_.get());
}

// The new record goes into the document before the next row's record
// (appended when it is the last row).
void RecordGridAdapter::CommitPending(int row) {
  // The new record goes before the next row's record, or is appended when null. Ownership moves to
  // the document while rows_ keeps the pointer.
  TGjsjkItem* before = row + 1 < static_cast<int>(rows_.size()) ? rows_[row + 1] : nullptr;
  doc_.InsertItem(std::move(pending_), before, nullptr);
}

void RecordGridAdapter::DropPending(int row) {
  rows_.erase(rows_.begin() + row);
  pending_.reset();
}

void RecordGridAdapter::DeleteItem(int row) {
  TGjsjkItem* record = rows_.at(row);
  rows_.erase(rows_.begin() + row);
  doc_.DeleteItem(record, nullptr);
}

}  // namespace vornak
