// The cutting list of 50,000 rows (about 2,600 pages of 19 rows): laying
// it out and counting the pages, and the text and CSV exports in memory,
// against a plain write of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "calc/gjylb_list.h"
#include "project/gj_project.h"
#include "reports/csv_export.h"
#include "reports/tables/gjyl_table.h"
#include "reports/text_export.h"

namespace vornak {
namespace {

// Every benchmark here shares this one list of 50,000 entries, built by Rows().
constexpr int kRows = 50000;

const TGjylbList& Rows() {
  // The list is built on the first call and kept for the rest of the run, so its build cost falls
  // outside every timed loop.
  static const TGjylbList* rows = [] {
    auto* list = new TGjylbList;
    for (int i = 0; i < kRows; ++i) {
      auto row = std::make_unique<TGjylbEntry>(list);
      // The floor caption changes every 5,000 rows, giving ten floors; for example, i = 12345
      // gives 12345 / 5000 + 1 = 3, so "3层".
      row->SetChSm(std::to_string(i / 5000 + 1) + "层");
      row->SetFxSm(i % 2 ? "柱" : "梁");
      // Seven consecutive rows share one number, and the numbers repeat after 4,900 rows; for
      // example, i = 14 gives 14 / 7 % 700 + 1 = 3, so "KZ3".
      row->SetGjbh("KZ" + std::to_string(i / 7 % 700 + 1));
      row->SetGsxs(i % 4 + 1);
      row->SetGh(i % 6 + 1);
      row->SetZj10(80 + i % 20 * 10);
      row->SetDlcd(1000 + i % 9000);
      row->SetGs(i % 40 + 2);
      // The weight cycles over 97 steps; for example, i = 96 gives 0.617 × 97 = 59.849.
      row->SetZL(0.617L * (i % 97 + 1));
      // Only every third row, where i % 3 == 0, carries a remark; the others have an empty one.
      row->SetBz(i % 3 ? "" : "上部纵筋");
      row->SetDjGs(i % 5);
      row->SetDjcd(35);
      list->Add(std::move(row));
    }
    return list;
  }();
  return *rows;
}

const TGjProject& Project() {
  static const TGjProject project;
  return project;
}

void BM_CuttingListPaginate(benchmark::State& state) {
  TGjylTable table;
  table.SetProject(&Project());
  for (auto _ : state) {
    // The list is assigned again in every iteration, so the timed work includes whatever the table
    // redoes for a new list, followed by the page count.
    table.SetList(&Rows());
    benchmark::DoNotOptimize(table.GetPageCount());
  }
  state.counters["pages"] = table.GetPageCount();
}
BENCHMARK(BM_CuttingListPaginate)->Unit(benchmark::kMillisecond);

void BM_CuttingListText(benchmark::State& state) {
  TGjylTable table;
  table.SetProject(&Project());
  table.SetList(&Rows());
  size_t bytes = 0;
  // bytes keeps the size of the last export, and the throughput below multiplies it by the
  // iteration count.
  for (auto _ : state) bytes = TableText(table).size();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_CuttingListText)->Unit(benchmark::kMillisecond);

void BM_CuttingListCsv(benchmark::State& state) {
  TGjylTable table;
  table.SetProject(&Project());
  table.SetList(&Rows());
  size_t bytes = 0;
  for (auto _ : state) bytes = TableCsv(table).size();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_CuttingListCsv)->Unit(benchmark::kMillisecond);

// The floor of the exports: a plain write of the text export's bytes.
void BM_PlainWriteOfTheTextBytes(benchmark::State& state) {
  TGjylTable table;
  table.SetProject(&Project());
  table.SetList(&Rows());
  // The text is built once, outside the timing, so only the file write is measured.
  const std::string text = TableText(table);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vornak-bench-tables-" + std::to_string(::getpid()));
  for (auto _ : state) {
    // "wb" truncates the file on each open, so every iteration writes the whole text again rather
    // than appending to it.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  // The temporary file is removed only after all iterations.
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainWriteOfTheTextBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak
