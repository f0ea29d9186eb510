// The slab sheet on a whole floor: a 40 x 40 grid of 6000 x 6000 bays with
// a 500 x 500 column at every crossing, a 250 wide beam on every bay side
// and one slab per bay (1,600 slabs, 1,681 columns, 3,280 beams): the net
// areas of all slabs, reading the floor back from its slab file, and the
// slab calculation of the floor with bottom bars C10@200 both ways in every
// bay (about 90,000 placed bars; the figures are not run, as without a
// project).
#include <benchmark/benchmark.h>

#include "drawing/shapes/band.h"
#include "drawing/shapes/rectangle.h"
#include "slab/gcl_figures_doc.h"
#include "slab/pjk_file.h"
#include "slab/slab_classes.h"
#include "slab/slab_element.h"

namespace vornak {
namespace {

constexpr Extended kBay = 6000;

std::unique_ptr<TDocItem> Rect(int32_t code, Extended cx, Extended cy, Extended w, Extended h) {
  auto made = TTxFRectangle::VariantClassInfo(ShapeVariant::Element).Create(nullptr);
  std::unique_ptr<TCustomRectangle> r(static_cast<TCustomRectangle*>(made.release()));
  r->SetFigureUsesType(code);
  r->Yd().SetXY({cx, cy});
  r->SetYWidth(w / 2);
  r->SetYHeight(h / 2);
  return r;
}

std::unique_ptr<TDocItem> Beam(ModelPoint a, ModelPoint b) {
  auto made = TTxRectArc::VariantClassInfo(ShapeVariant::Element).Create(nullptr);
  std::unique_ptr<TCustomRectArc> band(static_cast<TCustomRectArc*>(made.release()));
  band->SetFigureUsesType(figure_use::kBeam);
  band->Qd().SetXY(a);
  band->Zd().SetXY(b);
  band->SetWidth(250);
  return band;
}

std::unique_ptr<TDocItem> BottomBar(ModelPoint a, ModelPoint b, const std::string& slab) {
  auto bar = std::make_unique<TPjLineDj>();
  bar->Qd().SetXY(a);
  bar->Zd().SetXY(b);
  bar->GhZj = "C10@200";
  bar->BBh = slab;
  bar->SetLengthA(kBay / 2);
  bar->SetLengthB(kBay / 2);
  return bar;
}

// The floor of n x n bays.
std::unique_ptr<TGclFiguresDoc> Floor(int n, bool bars = false) {
  RegisterSlabClasses();
  auto doc = std::make_unique<TGclFiguresDoc>();
  TGclSpace& sheet = doc->Sheet();
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      sheet.AddFigure(Rect(figure_use::kColumn, i * kBay, j * kBay, 500, 500));
      if (i < n) sheet.AddFigure(Beam({i * kBay, j * kBay}, {(i + 1) * kBay, j * kBay}));
      if (j < n) sheet.AddFigure(Beam({i * kBay, j * kBay}, {i * kBay, (j + 1) * kBay}));
      if (i < n && j < n) {
        auto slab = Rect(figure_use::kSlab, (i + 0.5L) * kBay, (j + 0.5L) * kBay, kBay, kBay);
        const std::string caption = "B" + std::to_string(i * n + j + 1);
        static_cast<TCustomFigure&>(*slab).SetCaption(caption);
        sheet.AddFigure(std::move(slab));
        if (bars) {
          const Extended cx = (i + 0.5L) * kBay, cy = (j + 0.5L) * kBay;
          sheet.AddFigure(BottomBar({i * kBay, cy}, {(i + 1) * kBay, cy}, caption));
          sheet.AddFigure(BottomBar({cx, j * kBay}, {cx, (j + 1) * kBay}, caption));
        }
      }
    }
  }
  return doc;
}

void BM_NetAreasOfAFloor(benchmark::State& state) {
  std::unique_ptr<TGclFiguresDoc> doc = Floor(static_cast<int>(state.range(0)));
  const TGclSpace& sheet = doc->Sheet();
  for (auto _ : state) {
    Extended total = 0;
    for (int i = 0; i < sheet.ListBan().Count(); ++i) total += sheet.GetSlabAreas(sheet.ListBan().Element(i)).net;
    benchmark::DoNotOptimize(total);
  }
  state.counters["slabs"] = static_cast<double>(sheet.ListBan().Count());
}
BENCHMARK(BM_NetAreasOfAFloor)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_ReadFloorFile(benchmark::State& state) {
  std::unique_ptr<TGclFiguresDoc> doc = Floor(static_cast<int>(state.range(0)));
  const std::string bytes = SlabFileBytes(*doc);
  for (auto _ : state) {
    TGclFiguresDoc read;
    ReadSlabFileBytes(bytes, "floor.PJK", read);
    benchmark::DoNotOptimize(read.Sheet().ListBan().Count());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadFloorFile)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_CalculateFloor(benchmark::State& state) {
  std::unique_ptr<TGclFiguresDoc> doc = Floor(static_cast<int>(state.range(0)), true);
  doc->Sheet().UpdateSet();
  TCustomGjsjElement_BanLr element;
  element.SetGcSpace(&doc->Sheet());
  for (auto _ : state) {
    element.Calculate(nullptr);
    benchmark::DoNotOptimize(element.Trace().size());
  }
  state.counters["pieces"] = static_cast<double>(element.Trace().size());
}
BENCHMARK(BM_CalculateFloor)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak
