// Area, containment, overlap and clipping on slab-sized polygons: a 60-vertex
// concave slab outline, columns, and a beam band across it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/contour_clip.h"
#include "geometry/outline_chain.h"
#include "geometry/plane.h"

namespace vornak {
namespace {

// A toothed slab outline of about 6000 x 6000 with n vertices.
Contour SlabOutline(int n) {
  Contour c;
  for (int k = 0; k < n; ++k) {
    const Extended radius = k % 2 == 0 ? 3000 : 2400;
    c.Points.push_back(PointAt({3000, 3000}, kTwoPi * k / n, radius));
  }
  return c;
}

Contour Rect(Extended x0, Extended y0, Extended x1, Extended y1) {
  Contour c;
  c.Points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return c;
}

void BM_ContourArea(benchmark::State& state) {
  const Contour slab = SlabOutline(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(slab.Area());
}
BENCHMARK(BM_ContourArea)->Arg(60)->Arg(600);

void BM_ContainsPoint(benchmark::State& state) {
  const Contour slab = SlabOutline(static_cast<int>(state.range(0)));
  int k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(slab.ContainsPoint({Extended(k % 6000), Extended((k * 7) % 6000)}));
    ++k;
  }
}
BENCHMARK(BM_ContainsPoint)->Arg(60)->Arg(600);

void BM_IntersectContours(benchmark::State& state) {
  const Contour slab = SlabOutline(static_cast<int>(state.range(0)));
  const Contour beam = Rect(-500, 2800, 6500, 3200);
  for (auto _ : state) benchmark::DoNotOptimize(IntersectContours(slab, beam));
}
BENCHMARK(BM_IntersectContours)->Arg(60)->Arg(600);

void BM_NetSlabArea(benchmark::State& state) {
  const Contour slab = SlabOutline(60);
  for (auto _ : state) {
    AreaPolygon net;
    net.Contours = {slab};
    for (int k = 0; k < 9; ++k) {
      AreaPolygon column;
      column.Contours = {Rect(600 + 600 * k, 2800, 1100 + 600 * k, 3300)};
      AddSignedIntersections(net, column);
    }
    AreaPolygon beam;
    beam.Contours = {Rect(-500, 2900, 6500, 3150)};
    AddSignedIntersections(net, beam);
    benchmark::DoNotOptimize(net.Area());
  }
}
BENCHMARK(BM_NetSlabArea);

void BM_OffsetOutline(benchmark::State& state) {
  const TShowDbxzx chain = TShowDbxzx::FromContours({SlabOutline(60).Points});
  for (auto _ : state) benchmark::DoNotOptimize(chain.OffsetOutline(100));
}
BENCHMARK(BM_OffsetOutline);

}  // namespace
}  // namespace vornak

BENCHMARK_MAIN();
