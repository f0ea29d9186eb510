// The cutting plan (下料优化) of one grade-diameter group: the pieces asked
// for, the stock bars they are cut from, and what comes of it.  Lengths are
// whole millimetres; a kerf is lost at every cut, none after a piece that
// ends exactly at the end of its bar.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vornak::cutting {

// A stock length the pieces may be cut from.  A kept offcut of an earlier
// plan is a stock length too: already paid for, so it costs next to nothing
// and is used before new bars, as far as its count allows.
struct StockLength {
  int32_t length = 0;                   // mm
  std::optional<double> pricePerTonne;  // 元/t; priced bars are chosen by money
  std::optional<int64_t> limit;         // bars available; unlimited without
  bool offcut = false;                  // a kept offcut (余料) of an earlier plan
};

// Pieces of one cut length (断料长度, mm) and how many of them.
struct CutPiece {
  int32_t length = 0;
  int64_t count = 0;
};

struct CutOptions {
  std::vector<StockLength> stock;  // at least one
  int32_t kerf = 0;                // mm lost at every cut
  int32_t minOffcut = 500;         // mm; a shorter offcut is scrap
  bool keepOffcuts = false;        // offcuts of minOffcut or more are kept as stock, not waste
};

// One way of cutting a stock bar, used `times` times.  pieces are the cut
// lengths in descending order, one entry per piece.
struct CutPattern {
  int32_t stockLength = 0;
  bool fromOffcut = false;  // cut from a kept offcut of an earlier plan
  std::vector<int32_t> pieces;
  int32_t offcut = 0;  // mm left after the last cut
  int64_t times = 0;
};

// Bars of one stock length the plan uses.
struct StockUse {
  int32_t length = 0;
  bool fromOffcut = false;
  int64_t bars = 0;
};

// How the plan was found.
enum class PlanMethod : uint8_t {
  ColumnGeneration,  // LP relaxation by column generation, then rounding
  Sequential,        // the fullest bars first (sequential_fill.h)
  Exact,             // a handful of pieces, searched exhaustively (exact_fill.h)
  FirstFit,          // first-fit decreasing (no better plan was found)
};

struct CutPlan {
  std::vector<CutPattern> patterns;   // most used first
  std::vector<StockUse> stock;        // by stock length, longest first
  std::vector<CutPiece> keptOffcuts;  // kept as stock for later (keepOffcuts), longest first
  std::vector<CutPiece> unplaced;     // pieces no stock bar could give
  std::vector<std::string> messages;  // why pieces were not placed (Chinese)
  int64_t bars = 0;                   // stock bars used
  int64_t stockTotal = 0;             // mm of stock used
  int64_t pieceTotal = 0;             // mm of pieces cut
  int64_t keptTotal = 0;              // mm of offcuts kept
  int64_t waste = 0;                  // stockTotal - pieceTotal - keptTotal: kerf and scrap
  double cost = 0;                    // the plan's value of the objective (see Objective)
  std::optional<double> lowerBound;   // LP bound of the objective; none when not solved
  PlanMethod method = PlanMethod::FirstFit;

  // waste / stockTotal, 0 without stock.
  double WasteShare() const { return stockTotal > 0 ? static_cast<double>(waste) / stockTotal : 0.0; }
};

}  // namespace vornak::cutting
