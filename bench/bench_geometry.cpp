// Area, containment, overlap and clipping on slab-sized polygons: a 60-vertex
// concave slab outline, columns, a beam band across it, and whole floors.
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/contour_clip.h"
#include "geometry/outline_chain.h"
#include "geometry/plane.h"
#include "geometry_test_util.h"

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

using test::Rect;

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

// One slab over an n x n grid of columns and beams (the floor's net area):
// every shape is subtracted in one batch, as the slab sheet does.
void BM_FloorGridNetArea(benchmark::State& state) {
  const test::FloorGrid floor = test::MakeFloorGrid(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    AreaPolygon net = floor.slab;
    AddSignedIntersections(net, floor.cutters);
    benchmark::DoNotOptimize(net.Area());
  }
  state.counters["shapes"] = static_cast<double>(floor.cutters.size());
}
BENCHMARK(BM_FloorGridNetArea)->Arg(18)->Arg(40)->Unit(benchmark::kMillisecond);

// The same floors one shape at a time, each call scanning every contour.
void BM_FloorGridNetAreaOneByOne(benchmark::State& state) {
  const test::FloorGrid floor = test::MakeFloorGrid(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    AreaPolygon net = floor.slab;
    for (const AreaPolygon& cutter : floor.cutters) AddSignedIntersections(net, cutter);
    benchmark::DoNotOptimize(net.Area());
  }
}
BENCHMARK(BM_FloorGridNetAreaOneByOne)->Arg(18)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_OffsetOutline(benchmark::State& state) {
  const TShowDbxzx chain = TShowDbxzx::FromContours({SlabOutline(60).Points});
  for (auto _ : state) benchmark::DoNotOptimize(chain.OffsetOutline(100));
}
BENCHMARK(BM_OffsetOutline);

}  // namespace
}  // namespace vornak

BENCHMARK_MAIN();
