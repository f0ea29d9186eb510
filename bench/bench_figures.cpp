// A floor's drawing sheet: a grid of 20 x 20 axes, located points on its
// crossings and lines between them.  How long a whole update takes (every
// change of a figure runs one), how long collecting the snap targets takes,
// and how long one located point takes to follow its axes.
#include <benchmark/benchmark.h>

#include <memory>

#include "drawing/drawing_classes.h"
#include "drawing/figures/figure_classes.h"
#include "drawing/figures/found_space.h"
#include "drawing/figures/mlt_line.h"

namespace vornak {
namespace {

std::unique_ptr<TTxFoundSpace> FloorSheet(int axes, int figures) {
  RegisterDrawingClasses();
  RegisterFigureClasses();
  auto sheet = std::make_unique<TTxFoundSpace>();
  auto system = std::make_unique<TTxFoundZbx>();
  system->SetCaption("Z1");
  for (int i = 0; i < axes; ++i) {
    system->Rectangular()->ZVZ().Append(std::to_string(i + 1), i == 0 ? 0 : 6000);
    system->Rectangular()->SHZ().Append("A" + std::to_string(i), i == 0 ? 0 : 4500);
  }
  sheet->AddFigure(std::move(system));
  sheet->UpdateSet();
  for (int k = 0; k < figures; ++k) {
    auto line = std::make_unique<TTxMltLine>();
    TTxMltLine& added = *line;
    sheet->AddFigure(std::move(line));
    ModelPoint a{6000.0L * (k % axes) + 100, 4500.0L * (k / axes % axes) + 100};
    added.SetPoints({PickedPoint(a), PickedPoint({a.x + 3000, a.y})});
  }
  return sheet;
}

void BM_SheetUpdate(benchmark::State& state) {
  std::unique_ptr<TTxFoundSpace> sheet = FloorSheet(20, static_cast<int>(state.range(0)));
  for (auto _ : state) sheet->UpdateSet();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SheetUpdate)->Arg(100)->Arg(2000);

void BM_CollectCrossings(benchmark::State& state) {
  std::unique_ptr<TTxFoundSpace> sheet = FloorSheet(20, 0);
  for (auto _ : state) {
    sheet->UpdateSet();  // the crossings are computed afresh
    std::vector<PickedPoint> points;
    sheet->CollectLocatingPoints(points, 2);
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(BM_CollectCrossings);

void BM_PointFollowsAxes(benchmark::State& state) {
  std::unique_ptr<TTxFoundSpace> sheet = FloorSheet(20, 1);
  auto& line = dynamic_cast<TTxMltLine&>(*sheet->Figure(0));
  TTxPointOff& point = line.DDList().Vertex(0).Dwd();
  for (auto _ : state) point.NotifyChanged();
}
BENCHMARK(BM_PointFollowsAxes);

}  // namespace
}  // namespace vornak
