// Keyed lists at the sizes of a large project: filling a sorted list (in key
// order, as a stream written from a sorted list reads back, and shuffled),
// sorting an unsorted list, finding items, and a same-list snapshot round trip.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "persist/object/cap_persistent.h"
#include "persist/object/same_class_list.h"
#include "persist/object/snapshot.h"

namespace vornak {
namespace {

std::vector<std::string> Captions(int count, bool shuffled) {
  std::vector<std::string> captions;
  for (int i = 0; i < count; ++i) captions.push_back("KZ" + std::to_string(100000 + i));
  if (shuffled) std::shuffle(captions.begin(), captions.end(), std::mt19937(7));
  return captions;
}

void Fill(TRvSameClassList& list, const std::vector<std::string>& captions) {
  for (const std::string& caption : captions) {
    auto item = std::make_unique<TCapPersistent>();
    item->SetCaption(caption);
    list.Add(std::move(item));
  }
}

void BM_SortedAdd(benchmark::State& state) {
  auto captions = Captions(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    TRvSameClassList list;
    list.SetSorted(true);
    Fill(list, captions);
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortedAdd)->ArgsProduct({{1000, 20000}, {0, 1}});

void BM_SetSortedShuffled(benchmark::State& state) {
  auto captions = Captions(static_cast<int>(state.range(0)), true);
  for (auto _ : state) {
    TRvSameClassList list;
    Fill(list, captions);
    list.SetSorted(true);
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetSortedShuffled)->Arg(20000);

void BM_SortedIndexOf(benchmark::State& state) {
  TRvSameClassList list;
  list.SetSorted(true);
  Fill(list, Captions(static_cast<int>(state.range(0)), true));
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.IndexOf(list.Items(i)));
    i = (i + 7919) % list.Count();
  }
}
BENCHMARK(BM_SortedIndexOf)->Arg(20000);

void BM_SameListSnapshotRoundTrip(benchmark::State& state) {
  TRvSameClassList list;
  Fill(list, Captions(static_cast<int>(state.range(0)), false));
  for (auto _ : state) {
    TRvSameClassList copy;
    RestoreSnapshot(TakeSnapshot(list), copy);
    benchmark::DoNotOptimize(copy.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SameListSnapshotRoundTrip)->Arg(20000);

}  // namespace
}  // namespace vornak
