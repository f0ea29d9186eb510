// The cutting list's row grid.
#include "grid/cutting_list_adapter.h"

#include <functional>

#include "calc/xld_project.h"
#include "persist/text/float_text.h"
#include "persist/text/format_float.h"
#include "persist/text/number_parse.h"
#include "persist/text/rounding.h"
#include "project/current_project.h"

namespace vornak {
namespace {

using R = TGjylbEntry;

// A column: how its text is read from a row and written into one (false:
// the text is refused).
struct RowField {
  // The column description that the constructor copies into columns_.
  DataColumn column;
  // Returns the cell's text for a row.
  std::function<std::string(const R&)> read;
  // Stores the text into a row; a false return means the text was refused.
  std::function<bool(R&, const std::string&)> write;
};

// Text columns pass a size of 255; the others pass 0.
DataColumn Column(const char* field, ColumnType type, int size, const char* caption, int width) {
  DataColumn column;
  column.field = field;
  column.type = type;
  column.size = size;
  column.caption = caption;
  column.width = width;
  return column;
}

std::optional<int32_t> ParseInt(const std::string& text) {
  std::optional<Extended> value = ParseExtended(text);
  // Non-whole values and those outside int32 are refused. For example, a value of 3.5 or of
  // 2147483648 gives none.
  if (!value || *value != std::trunc(*value) || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*value);
}

RowField Int(const char* field, const char* caption, int width, int32_t (R::*get)() const,
             void (R::*set)(int32_t)) {
  return {Column(field, ColumnType::Integer, 0, caption, width),
          [get](const R& r) { return std::to_string((r.*get)()); },
          [set](R& r, const std::string& text) {
            // Empty text is written as 0. Refused text leaves the field unchanged and reports
            // false.
            std::optional<int32_t> value = ParseInt(text.empty() ? "0" : text);
            if (value) (r.*set)(*value);
            return value.has_value();
          }};
}

RowField Text(const char* field, const char* caption, int width, const std::string& (R::*get)() const,
              void (R::*set)(const std::string&)) {
  return {Column(field, ColumnType::Text, 255, caption, width),
          [get](const R& r) { return (r.*get)(); },
          [set](R& r, const std::string& text) {
            (r.*set)(text);
            // Text columns accept any text.
            return true;
          }};
}

// A weight: shown as "0.###", written as a number.
RowField Weight(const char* field, const char* caption, int width, Extended (R::*get)() const,
                void (R::*set)(Extended)) {
  return {Column(field, ColumnType::Float, 0, caption, width),
          [get](const R& r) { return FormatFloat("0.###", (r.*get)()); },
          [set](R& r, const std::string& text) {
            std::optional<Extended> value = ParseExtended(text.empty() ? "0" : text);
            // NaN and infinite values are refused, and the field keeps its old value.
            if (value && std::isfinite(*value)) (r.*set)(*value);
            return value && std::isfinite(*value);
          }};
}

const std::vector<RowField>& Fields() {
  // The order of this vector is the column index: ReadCell and WriteCells index it by column, and
  // the constructor copies the columns in the same order. It is built once, on first use.
  static const std::vector<RowField> fields = {
      Int("Xh", "排序值", 4, &R::Xh, &R::SetXh),
      Text("XhSm", "序号", 4, &R::XhSm, &R::SetXhSm),
      Int("Lx", "类型", 4, &R::Lx, &R::SetLx),
      Text("Gjtbh", "图编号", 6, &R::Gjtbh, &R::SetGjtbh),
      {Column("TxCs", ColumnType::Text, 0, "图参数", 20), [](const R& r) { return r.TxCsText(); },
       [](R& r, const std::string& text) {
         r.SetTxCsText(text);
         return true;
       }},
      Int("Csh", "层号", 4, &R::Csh, &R::SetCsh),
      Text("Chsm", "层说明", 6, &R::ChSm, &R::SetChSm),
      Text("Fxsm", "分项", 6, &R::FxSm, &R::SetFxSm),
      Text("Gjbh", "构件编号", 8, &R::Gjbh, &R::SetGjbh),
      Int("Gsxs", "个数", 4, &R::Gsxs, &R::SetGsxs),
      Int("Gh", "钢号", 4, &R::Gh, &R::SetGh),
      {Column("TxZj", ColumnType::Float, 0, "直径", 4), [](const R& r) { return FloatToStr(r.TxZj()); },
       [](R& r, const std::string& text) {
         std::optional<Extended> value = ParseExtended(text.empty() ? "0" : text);
         // A diameter is accepted only between 0 and 1000.
         const bool ok = value && *value >= 0 && *value <= 1000;
         if (ok) r.SetTxZj(*value);
         return ok;
       }},
      Int("Gs", "总根数", 4, &R::Gs, &R::SetGs),
      Int("Dlcd", "断料长mm", 8, &R::Dlcd, &R::SetDlcd),
      Weight("ZL", "重量", 6, &R::ZL, &R::SetZL),
      Text("Bz", "备注", 10, &R::Bz, &R::SetBz),
      Int("Djlx", "搭接类型", 6, &R::Djlx, &R::SetDjlx),
      Int("Djcd", "搭接d", 6, &R::Djcd, &R::SetDjcd),
      Int("DjGs", "搭接个数", 8, &R::DjGs, &R::SetDjGs),
      Weight("DjZL", "搭接重量", 8, &R::DjZL, &R::SetDjZL),
  };
  return fields;
}

}  // namespace

CuttingListAdapter::CuttingListAdapter(TXLdProject& project) : project_(project) {
  // Grid columns follow the Fields order.
  for (const RowField& field : Fields()) columns_.push_back(field.column);
  OpenRows(project_.Gjylb().Count());
}

CuttingListAdapter::~CuttingListAdapter() = default;

TGjylbEntry& CuttingListAdapter::Row(int row) const {
  // Before it is committed, the pending row shows at pendingRow_ without being in the list.
  if (pending_ && row == pendingRow_) return *pending_;
  // Rows after the pending one shift down by one. With pendingRow_ 2, grid row 3 reads list row 2.
  const int listed = pending_ && row > pendingRow_ ? row - 1 : row;
  return *project_.Gjylb().Row(listed);
}

void CuttingListAdapter::Reload() {
  // Cancel runs first, so any pending row is gone before the rows are counted again.
  Cancel();
  OpenRows(project_.Gjylb().Count());
}

// at throws std::out_of_range for a column index beyond the fields.
std::string CuttingListAdapter::ReadCell(int row, int column) const { return Fields().at(column).read(Row(row)); }

std::vector<int> CuttingListAdapter::WriteCells(int row, const std::vector<vornak::CellText>& cells) {
  // CurrentProjectScope wraps the writes with this adapter's project.
  CurrentProjectScope current(&project_);
  std::vector<int> refused;
  TGjylbEntry& item = Row(row);
  // A refused cell does not stop the others: the row is written in place, and only the refused
  // column numbers are returned.
  for (const vornak::CellText& cell : cells) {
    if (!Fields().at(cell.column).write(item, cell.text)) refused.push_back(cell.column);
  }
  // Rows are reindexed after every write.
  project_.Gjylb().ReindexRows();
  return refused;
}

void CuttingListAdapter::CreatePending(int row) {
  // The new entry belongs to the adapter alone until it is committed, and is given the list's
  // address.
  pending_ = std::make_unique<TGjylbEntry>(&project_.Gjylb());
  pendingRow_ = row;
}

void CuttingListAdapter::CommitPending(int row) {
  if (!pending_) return;
  // The list takes ownership of the entry at the given row.
  project_.Gjylb().Insert(row, std::move(pending_));
  pendingRow_ = -1;
  project_.Gjylb().ReindexRows();
}

// The row argument is ignored, because only one pending row exists.
void CuttingListAdapter::DropPending(int) {
  pending_.reset();
  pendingRow_ = -1;
}

void CuttingListAdapter::DeleteItem(int row) {
  project_.Gjylb().Delete(row);
  // Rows are reindexed after a deletion, as after writes and inserts.
  project_.Gjylb().ReindexRows();
}

}  // namespace vornak
