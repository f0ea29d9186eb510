// Layout and pagination of a table on the printable page.
#include <algorithm>

#include "persist/text/rounding.h"
#include "reports/custom_table.h"

namespace vornak {
namespace {

int32_t RoundToInt(Extended value) { return static_cast<int32_t>(Round(value)); }

// Every column's paddings in page units, from its design paddings (so that
// laying out the same columns again never scales them twice).
void ScalePaddings(TShowedTable& layout, Extended scale) {
  for (TReportColumn& column : layout.Columns) {
    column.HPad = RoundToInt(column.DesignHPad * scale);
    column.VPad = RoundToInt(column.DesignVPad * scale);
  }
}

// The block width shared out by the columns' weights; rounding goes to the
// last column, so the widths add up to the block width exactly.  Weights
// that add up to nothing share the width equally.
void SizeColumns(TShowedTable& layout, Extended scale) {
  layout.BlockCount = std::max(layout.BlockCount, 1);
  const int32_t blockWidth =
      RoundToInt((kReferenceWidth - (layout.BlockCount - 1) * kDesignBlockGap) * scale / layout.BlockCount);
  layout.BlockGap = RoundToInt(kDesignBlockGap * scale);
  const int32_t count = layout.ColCount();
  int64_t weightSum = 0;
  for (const TReportColumn& column : layout.Columns) weightSum += std::max(column.Width, 0);
  int32_t given = 0;
  for (int32_t i = 1; i < count; ++i) {
    TReportColumn& column = layout.Column(i);
    column.Width = weightSum > 0
                       ? RoundToInt(static_cast<Extended>(blockWidth) * std::max(column.Width, 0) / weightSum)
                       : blockWidth / count;
    given += column.Width;
  }
  if (count > 0) layout.Column(count).Width = blockWidth - given;
  layout.ColX.assign(1, 0);
  for (const TReportColumn& column : layout.Columns) layout.ColX.push_back(layout.ColX.back() + column.Width);
}

void PlaceBlocks(TShowedTable& layout) {
  layout.BlockX.clear();
  for (int32_t b = 0; b < layout.BlockCount; ++b)
    layout.BlockX.push_back(b * (layout.BlockWidth() + layout.BlockGap) + layout.Left);
}

}  // namespace

void TRVCustomTable::FillLayout(TShowedTable& layout) {
  DeclareColumns(layout);
  if (calcItem_) layout.CalcItem = *calcItem_;
  layout.BlockCount = 1;
  scale_ = PageExtent().width / ReferenceWidth();
  rowCount_ = std::max<int64_t>(EntryCount(), 0) + (HasTotalsRow() ? 1 : 0);
  // Row heights are scaled as on the portrait page without a printer, so
  // they do not grow with the page width.
  auto onReferencePage = [&](int32_t design) {
    return std::max(RoundToInt(static_cast<Extended>(design) * kRowHeightReferencePage / ReferenceWidth()), 1);
  };
  layout.RowHeight = onReferencePage(designRowHeight_);
  layout.HeadHeight = onReferencePage(DesignHeadHeight());
  Paginate(layout, rowCount_, PageExtent().height, scale_);
}

void TRVCustomTable::Paginate(TShowedTable& layout, int64_t rowCount, Extended pageHeight, Extended scale) {
  ComputeLayout(layout, pageHeight, scale);
  pageHeightUsed_ = pageHeight;
  scaleUsed_ = scale;
  int64_t pages = rowCount <= 0 ? 0 : (rowCount + layout.RowsPerPage - 1) / layout.RowsPerPage;
  layout.PageCount = static_cast<int32_t>(std::min<int64_t>(pages, INT32_MAX));
  layout.CurrentPage = layout.PageCount > 0 ? 1 : 0;
}

void TRVCustomTable::ComputeLayout(TShowedTable& layout, Extended pageHeight, Extended scale) const {
  layout.RowHeight = std::max(layout.RowHeight, 1);
  PlaceFrame(layout, scale);
  // At least one row a page, however small the page.
  const Extended room = pageHeight - 2 * margin_ * scale - layout.FirstRowY;
  layout.RowsPerBlock = static_cast<int32_t>(std::max<int64_t>(Trunc(room / layout.RowHeight), 1));
  ScalePaddings(layout, scale);
  SizeColumns(layout, scale);
  layout.RowsPerPage = layout.RowsPerBlock * layout.BlockCount;
  PlaceBlocks(layout);
}

void TRVCustomTable::PlaceFrame(TShowedTable& layout, Extended scale) const {
  const Extended margin = margin_ * scale;
  layout.Left = RoundToInt(margin);
  layout.Top = RoundToInt(margin + 3 * layout.RowHeight);
  layout.HeadHeight = 3 * layout.RowHeight / 2;
  layout.FirstRowY = layout.Top + layout.HeadHeight;
}

}  // namespace vornak
