// Loading and saving a compound file that holds a ~6 MB object stream,
// against zlib's inflate alone: loading should cost less than twice inflate.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <random>
#include <string_view>
#include <vector>

#include "persist/containers/compound_file.h"
#include "persist/containers/compression.h"

namespace vornak {
namespace {

// About 6 MB shaped like an object stream: short names, small integers,
// extended values and texts, compressing about as well as a real project.
const std::string& ObjectStreamBytes() {
  static const std::string bytes = [] {
    using namespace std::string_view_literals;
    std::mt19937 random(42);
    // A few dozen distinct records, as the rows of a project repeat a lot.
    std::vector<std::string> records;
    const std::string_view names[] = {"\x03" "Csh"sv, "\x04" "Chsm"sv, "\x02" "Cg"sv, "\x04" "Xtcs"sv, "\x02" "Zj"sv};
    for (int r = 0; r < 48; ++r) {
      std::string record;
      for (auto name : names) {
        record += name;
        switch (random() % 3) {
          case 0:  // a small integer
            record += '\x02';
            record += static_cast<char>(random() % 12);
            break;
          case 1:  // a length as Extended
            record += "\x05\0\0\0\0\0\0"sv;
            record += static_cast<char>(0x40 + random() % 4);
            record += "\xCE\x0A\x40"sv;
            break;
          default:  // a floor name
            record += "\x06\x06\xB5\xDA\xD2\xBB\xB2\xE3"sv;
            break;
        }
      }
      records.push_back(record);
    }
    std::string out("\x01TPF0\x0ETGjProjectFile", 20);
    for (uint32_t number = 0; out.size() < (6u << 20); ++number) {
      out += "\x01\x04" "Gjbh\x04"sv;  // an item with its running number
      out.append(reinterpret_cast<const char*>(&number), 4);
      out += records[random() % records.size()];
      out += '\0';
    }
    return out;
  }();
  return bytes;
}

const std::string& CompressedBytes() {
  static const std::string bytes = CompressBytes(ObjectStreamBytes());
  return bytes;
}

std::filesystem::path BenchFile() {
  static const std::filesystem::path path = [] {
    auto p = std::filesystem::temp_directory_path() / "vornak-bench-containers.GJW";
    auto file = CompoundFile::Create(p);
    file->CreateStream("Data")->Write(CompressedBytes());
    file->Commit();
    return p;
  }();
  return path;
}

void BM_InflateAlone(benchmark::State& state) {
  const std::string& compressed = CompressedBytes();
  std::string out(ObjectStreamBytes().size(), '\0');
  for (auto _ : state) {
    uLongf size = out.size();
    uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(compressed.data()),
               compressed.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_InflateAlone)->Unit(benchmark::kMillisecond);

// Open the file, open "Data", decompress it all, with a progress bar.
void BM_LoadCompoundFile(benchmark::State& state) {
  auto path = BenchFile();
  ProgressBarModel bar;
  for (auto _ : state) {
    auto file = CompoundFile::Open(path, CompoundFile::Mode::ReadOnly);
    auto stream = file->OpenStream("Data");
    DecompressStream decompressor(*stream);
    decompressor.AttachProgress(&bar);
    benchmark::DoNotOptimize(decompressor.ReadAll());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ObjectStreamBytes().size()));
  state.counters["compressed_kb"] = static_cast<double>(CompressedBytes().size()) / 1024;
}
BENCHMARK(BM_LoadCompoundFile)->Unit(benchmark::kMillisecond);

// Compress into a new file's "Data" and commit (written beside, synced, renamed).
void BM_SaveCompoundFile(benchmark::State& state) {
  auto path = std::filesystem::temp_directory_path() / "vornak-bench-save.GJW";
  for (auto _ : state) {
    auto file = CompoundFile::Create(path);
    auto stream = file->CreateStream("Data");
    CompressStream compressor(*stream);
    compressor.Write(ObjectStreamBytes());
    compressor.Finish();
    file->Commit();
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ObjectStreamBytes().size()));
}
BENCHMARK(BM_SaveCompoundFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak

BENCHMARK_MAIN();
