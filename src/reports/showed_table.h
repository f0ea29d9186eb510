// TShowedTable: the page layout of a table report: where the frame, the
// caption row, the columns and the rows of one page lie, and which page is
// shown.  All positions are integers in 0.1 mm of the printable page, origin
// at its top left, y growing downwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vornak {

// How a cell's text sits between its paddings; the numbers are stored.
enum class ColumnAlign : uint8_t { Left = 0, Right = 1, Centre = 2 };

inline constexpr int kMaxCaptionLines = 4;
// A caption line holds at most this many GBK bytes.
inline constexpr size_t kCaptionLineBytes = 20;
// Padding of every cell in reference units (1/10000 of the table's width).
inline constexpr int32_t kDesignCellPadding = 15;

// One column of the table.
struct TReportColumn {
  int32_t HPad = 0;  // horizontal cell padding, page units
  int32_t VPad = 0;  // vertical cell padding, page units
  int32_t DesignHPad = kDesignCellPadding;  // the same in reference units
  int32_t DesignVPad = kDesignCellPadding;
  ColumnAlign Align = ColumnAlign::Left;
  int32_t Width = 0;  // before layout a relative weight, after it page units
  std::vector<std::string> Captions;  // 1 to 4 lines, each at most 20 GBK bytes

  int32_t CaptionLines() const { return static_cast<int32_t>(Captions.size()); }
  // The caption lines joined without separator (the text export's caption).
  std::string CaptionText() const;
};

// A caption cell spanning several columns above their own captions.
struct TReportSpan {
  int32_t FirstColumn = 1;  // 1-based
  int32_t ColumnCount = 1;
  int32_t Top = 0;     // page units
  int32_t Height = 0;  // page units
  std::vector<std::string> Captions;
};

struct TShowedTable {
  int32_t Left = 0;  // x of the first block
  int32_t Top = 0;   // y of the top of the frame
  // Column boundaries relative to a block's left edge: ColX[0] = 0 and
  // ColX[i] = ColX[i - 1] + width of column i (1-based).
  std::vector<int32_t> ColX{0};
  int32_t HeadHeight = 0;  // the caption row
  int32_t RowHeight = 0;   // a data row
  std::vector<TReportColumn> Columns;  // column i is Columns[i - 1]
  int32_t RowsPerBlock = 24;
  int32_t BlockCount = 1;  // copies of the table side by side on a page
  int32_t BlockGap = 700;
  std::vector<int32_t> BlockX;  // left x of each block
  int32_t CurrentPage = 0;  // 1-based; 0 when there are no pages
  int32_t PageCount = 0;
  int32_t RowsPerPage = 0;  // RowsPerBlock x BlockCount
  int32_t FirstRowY = 0;    // Top + HeadHeight
  std::string CalcItem;     // shown after "计算项目:" in the page header
  std::vector<TReportSpan> Spans;

  int32_t ColCount() const { return static_cast<int32_t>(Columns.size()); }
  const TReportColumn& Column(int32_t i) const { return Columns[static_cast<size_t>(i - 1)]; }
  TReportColumn& Column(int32_t i) { return Columns[static_cast<size_t>(i - 1)]; }
  // Width of one block: the right edge of its last column.
  int32_t BlockWidth() const { return ColX.empty() ? 0 : ColX.back(); }
  // y of the bottom of the frame.
  int32_t Bottom() const { return FirstRowY + RowsPerBlock * RowHeight; }
  // x of the right edge of the last block.
  int32_t Right() const { return (BlockX.empty() ? Left : BlockX.back()) + BlockWidth(); }

  // Appends a column: caption lines (at most four are kept, each cut to 20
  // GBK bytes), relative width and alignment.
  TReportColumn& AddColumn(const std::vector<std::string>& captions, int32_t weight, ColumnAlign align);
};

}  // namespace vornak
