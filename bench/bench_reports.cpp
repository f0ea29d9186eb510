// The report engine on a table of 50,000 rows (about 1,000 pages):
// pagination, the page model of every page, the text and CSV exports in
// memory and to a file, against a plain write of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "persist/containers/byte_stream.h"
#include "reports/csv_export.h"
#include "reports/text_export.h"
#include "test_table.h"

namespace vornak {
namespace {

using test::TestEntry;
using test::TTestTable;

constexpr int64_t kRows = 50000;

const std::vector<TestEntry>& Entries() {
  static const std::vector<TestEntry> entries = [] {
    std::vector<TestEntry> list;
    for (int64_t i = 0; i < kRows; ++i)
      list.push_back({"框架柱KZ" + std::to_string(i % 700 + 1), i % 3 ? "" : "上部纵筋,搭接", i % 40 + 2,
                      0.617 * static_cast<double>(i % 97 + 1)});
    return list;
  }();
  return entries;
}

std::filesystem::path OutputPath(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("vornak-bench-") + std::to_string(::getpid()) + name);
}

void PlainWrite(const std::filesystem::path& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void BM_Paginate(benchmark::State& state) {
  TTestTable table;
  for (auto _ : state) {
    table.SetEntries(&Entries());
    benchmark::DoNotOptimize(table.GetPageCount());
  }
  state.counters["pages"] = table.GetPageCount();
}
BENCHMARK(BM_Paginate)->Unit(benchmark::kMillisecond);

void BM_BuildEveryPage(benchmark::State& state) {
  TTestTable table;
  table.SetEntries(&Entries());
  for (auto _ : state) {
    size_t rows = 0;
    table.ForEachPage([&](const ReportPage& page) { rows += page.rows.size(); });
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_BuildEveryPage)->Unit(benchmark::kMillisecond);

// Builds the export in memory, then writes it atomically (forced to disk).
template <class Build, class Export>
void ExportBenchmark(benchmark::State& state, Build build, Export write, const char* name) {
  TTestTable table;
  table.SetEntries(&Entries());
  const std::filesystem::path path = OutputPath(name);
  const bool toFile = state.range(0) != 0;
  size_t bytes = 0;
  for (auto _ : state) {
    if (toFile) {
      write(table, path);
    } else {
      bytes = build(table).size();
      benchmark::DoNotOptimize(bytes);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * build(table).size()));
  std::filesystem::remove(path);
}

void BM_TextExport(benchmark::State& state) {
  ExportBenchmark(
      state, [](const TTestTable& t) { return TableText(t); }, ExportTableText, ".txt");
}
BENCHMARK(BM_TextExport)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CsvExport(benchmark::State& state) {
  ExportBenchmark(
      state, [](const TTestTable& t) { return TableCsv(t); }, ExportTableCsv, ".csv");
}
BENCHMARK(BM_CsvExport)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same bytes as the text export: arg 0 a plain fwrite, arg 1 the atomic
// replacement the exports use (fsync and rename).
void BM_WriteSameBytes(benchmark::State& state) {
  TTestTable table;
  table.SetEntries(&Entries());
  const std::string bytes = TableText(table);
  const std::filesystem::path path = OutputPath(".raw");
  for (auto _ : state) {
    if (state.range(0) == 0) PlainWrite(path, bytes);
    else WriteFileAtomically(path, bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSameBytes)->ArgName("atomic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak
