// Column generation over CLP.
#include "cutting/column_generation.h"

#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>
#include <algorithm>
#include <cmath>

#include "cutting/knapsack.h"

namespace vornak::cutting {
namespace {

constexpr int kMaxRounds = 2000;
constexpr double kTolerance = 1e-9;

}  // namespace

class MasterLp {
 public:
  MasterLp(const CutInstance& instance, const std::vector<int64_t>& demand, const Availability& available)
      : instance_(instance), n_(static_cast<int>(instance.lengths.size())) {
    model_.setLogLevel(0);
    for (int k = 0; k < static_cast<int>(available.size()); ++k)
      if (available[k]) limitRow_.push_back({k, n_ + static_cast<int>(limitRow_.size())});
    std::vector<double> lower, upper;
    for (int i = 0; i < n_; ++i) {
      lower.push_back(static_cast<double>(demand[i]));
      upper.push_back(COIN_DBL_MAX);
    }
    for (const auto& [k, row] : limitRow_) {
      lower.push_back(-COIN_DBL_MAX);
      upper.push_back(static_cast<double>(*available[k]));
    }
    model_.resize(static_cast<int>(lower.size()), 0);
    for (int r = 0; r < static_cast<int>(lower.size()); ++r) {
      model_.setRowLower(r, lower[r]);
      model_.setRowUpper(r, upper[r]);
    }
    double highest = 1;
    for (double c : instance.cost) highest = std::max(highest, c);
    for (int i = 0; i < n_; ++i) {
      const int row = i;
      const double one = 1.0;
      model_.addColumn(1, &row, &one, 0.0, COIN_DBL_MAX, 1000.0 * highest);
    }
  }

  void Add(const BarLayout& layout) {
    std::vector<int> rows;
    std::vector<double> values;
    for (int i = 0; i < n_; ++i) {
      if (layout.counts[i] == 0) continue;
      rows.push_back(i);
      values.push_back(static_cast<double>(layout.counts[i]));
    }
    for (const auto& [k, row] : limitRow_) {
      if (k != layout.stock) continue;
      rows.push_back(row);
      values.push_back(1.0);
    }
    model_.addColumn(static_cast<int>(rows.size()), rows.data(), values.data(), 0.0, COIN_DBL_MAX,
                     instance_.cost[layout.stock]);
  }

  // New right-hand sides: what is left to cut, the bars still available.
  void SetBounds(const std::vector<int64_t>& demand, const Availability& available) {
    for (int i = 0; i < n_; ++i) model_.setRowLower(i, static_cast<double>(demand[i]));
    for (const auto& [k, row] : limitRow_)
      model_.setRowUpper(row, static_cast<double>(available[k].value_or(0)));
  }

  bool Solve() {
    model_.primal();
    return model_.status() == 0;
  }
  double Value() const { return model_.objectiveValue(); }
  double Dual(int row) const { return model_.dualRowSolution()[row]; }
  double X(int column) const { return model_.primalColumnSolution()[column]; }
  // The dual of stock k's limit row; 0 for unlimited stock.
  double LimitDual(int k) const {
    for (const auto& [stock, row] : limitRow_)
      if (stock == k) return Dual(row);
    return 0;
  }
  int Slacks() const { return n_; }

 private:
  const CutInstance& instance_;
  int n_;
  std::vector<std::pair<int, int>> limitRow_;  // stock, row
  ClpSimplex model_;
};

namespace {

struct Pricing {
  std::vector<BarLayout> better;  // layouts of negative reduced cost
  double theta = 0;               // max over stock of (fill value + limit dual) / cost
};

Pricing Price(const CutInstance& instance, const std::vector<int64_t>& demand, const Availability& available,
              const MasterLp& lp) {
  const size_t n = instance.lengths.size();
  std::vector<double> value(n);
  std::vector<int64_t> weight(n);
  for (size_t i = 0; i < n; ++i) {
    value[i] = lp.Dual(static_cast<int>(i));
    weight[i] = instance.Weight(static_cast<int>(i));
  }
  Pricing pricing;
  for (int k = 0; k < static_cast<int>(instance.stock.size()); ++k) {
    if (available[k] && *available[k] <= 0) continue;
    std::vector<int64_t> bound(demand);
    KnapsackFill fill = BestFill(value, weight, bound, instance.Capacity(k));
    const double reduced = instance.cost[k] - fill.value - lp.LimitDual(k);
    pricing.theta = std::max(pricing.theta, (fill.value + lp.LimitDual(k)) / instance.cost[k]);
    if (reduced < -kTolerance * std::max(1.0, instance.cost[k]) && fill.value > 0)
      pricing.better.push_back({k, std::move(fill.counts)});
  }
  return pricing;
}

}  // namespace

std::vector<BarLayout> SingleLengthColumns(const CutInstance& instance, const std::vector<int64_t>& demand) {
  std::vector<BarLayout> columns;
  const size_t n = instance.lengths.size();
  for (int k = 0; k < static_cast<int>(instance.stock.size()); ++k) {
    for (size_t i = 0; i < n; ++i) {
      const int64_t fit = std::min(demand[i], instance.Capacity(k) / instance.Weight(static_cast<int>(i)));
      if (fit <= 0) continue;
      BarLayout layout{k, std::vector<int64_t>(n, 0)};
      layout.counts[i] = fit;
      columns.push_back(std::move(layout));
    }
  }
  return columns;
}

ColumnGeneration::ColumnGeneration(const CutInstance& instance, const Availability& available,
                                   std::vector<BarLayout> columns)
    : instance_(instance), columns_(std::move(columns)), lp_(std::make_unique<MasterLp>(instance, instance.demand, available)) {
  for (const BarLayout& column : columns_) lp_->Add(column);
}

ColumnGeneration::~ColumnGeneration() = default;

std::optional<Relaxation> ColumnGeneration::Solve(const std::vector<int64_t>& demand, const Availability& available) {
  lp_->SetBounds(demand, available);
  Pricing pricing;
  for (int round = 0; round < kMaxRounds; ++round) {
    if (!lp_->Solve()) return std::nullopt;
    pricing = Price(instance_, demand, available, *lp_);
    if (pricing.better.empty()) break;
    for (BarLayout& layout : pricing.better) {
      lp_->Add(layout);
      columns_.push_back(std::move(layout));
    }
  }
  Relaxation result;
  result.value = lp_->Value();
  result.bound = result.value / std::max(1.0, pricing.theta);
  double slack = 0;
  for (int i = 0; i < lp_->Slacks(); ++i) slack += lp_->X(i);
  result.covered = slack < 1e-6;
  for (size_t c = 0; c < columns_.size(); ++c) result.x.push_back(lp_->X(lp_->Slacks() + static_cast<int>(c)));
  return result;
}

}  // namespace vornak::cutting
