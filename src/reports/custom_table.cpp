// The table report: its settings, pages and page model.
#include "reports/custom_table.h"

#include <algorithm>
#include <ctime>

#include "persist/text/rounding.h"

namespace vornak {

const ClassInfo& TRVCustomTable::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TRVCustomTable, TRVRootReport>("TRVCustomTable");
  return info;
}

TRVCustomTable::TRVCustomTable(TRvPersistent* owner) : TRVRootReport(owner) { RebuildLayout(); }

void TRVCustomTable::SetDesignRowHeight(int32_t height) {
  if (height < 1 || height == designRowHeight_) return;
  designRowHeight_ = height;
  Changed();
}

void TRVCustomTable::SetMargin(int32_t margin) {
  if (margin < 0 || margin == margin_) return;
  margin_ = margin;
  Changed();
}

void TRVCustomTable::SetCalcItem(std::string text) {
  layout_.CalcItem = text;
  calcItem_ = std::move(text);
  UpdateViews(ViewUpdate::Whole);
}

void TRVCustomTable::SetNotice(std::string text) {
  if (text == notice_) return;
  notice_ = std::move(text);
  UpdateViews(ViewUpdate::Whole);
}

std::string TRVCustomTable::PrintDate() const {
  if (!printDate_.empty()) return printDate_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

int32_t TRVCustomTable::DesignHeadHeight() const {
  return static_cast<int32_t>(Round(designRowHeight_ * 1.5L));
}

// ---- pages

void TRVCustomTable::PageHook(int count) {
  if (count > 0) layout_.PageCount = count;
}

void TRVCustomTable::SelectPage(int page) {
  if (page <= 0 || page > layout_.PageCount || page == layout_.CurrentPage) return;
  layout_.CurrentPage = page;
  TDocument::SelectPage(page);
}

void TRVCustomTable::RebuildLayout() {
  TShowedTable fresh;
  FillLayout(fresh);
  layout_ = std::move(fresh);
  UpdateViews(ViewUpdate::Whole);
}

ReportPage TRVCustomTable::BuildPage(int32_t page) const {
  ReportPage model;
  model.pageCount = layout_.PageCount;
  for (const TReportColumn& column : layout_.Columns) model.captions.push_back(column.Captions);
  if (page < 1 || page > layout_.PageCount) return model;
  model.number = page;
  model.firstRow = static_cast<int64_t>(page - 1) * layout_.RowsPerPage;
  int64_t count = std::clamp<int64_t>(rowCount_ - model.firstRow, 0, layout_.RowsPerPage);
  FillRows(model, model.firstRow, count);
  model.total = PageTotalOf(model);
  return model;
}

void TRVCustomTable::ForEachPage(const std::function<void(const ReportPage&)>& visit) const {
  for (int32_t page = 1; page <= layout_.PageCount; ++page) visit(BuildPage(page));
}

void TRVCustomTable::FillRows(ReportPage& page, int64_t first, int64_t count) const {
  // The entries as they are now: rows counted before the list shrank are
  // left out rather than read past its end.
  const int64_t entries = EntryCount();
  const bool totals = HasTotalsRow();
  page.rows.reserve(static_cast<size_t>(count));
  for (int64_t k = first; k < first + count; ++k) {
    ReportRow row;
    row.index = k;
    if (k < entries) {
      FillEntry(k, row);
    } else if (totals && k == entries) {
      row.totals = true;
      FillTotalsRow(row);
    } else {
      break;
    }
    page.rows.push_back(std::move(row));
  }
}

}  // namespace vornak
