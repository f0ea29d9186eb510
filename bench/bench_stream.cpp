// Throughput of the object stream: a synthetic project of several megabytes
// (floors, component records with nested objects, string lists, undo-save
// lists of figures) converted binary -> text (reading) and text -> binary
// (writing).  Bytes processed are those of the binary stream.
#include <benchmark/benchmark.h>

#include <string>

#include "persist/object_text.h"
#include "persist/text_codec.h"
#include "persist/value_stream.h"

namespace vornak {
namespace {

void WriteRecord(ValueWriter& w, int i) {
  static const std::string kCaption = Utf8ToGbk("框架柱KZ");
  static const std::string kRemark = Utf8ToGbk("首层至三层，截面500×500，纵筋12C25，箍筋A10@100/200");
  w.WriteListBegin();
  w.WriteShortStr("Csh"), w.WriteInteger(i % 30);
  w.WriteShortStr("Fxgcdh"), w.WriteInteger(100 + i % 7);
  w.WriteShortStr("Gjbh"), w.WriteRawString(kCaption + std::to_string(i));
  w.WriteShortStr("Srsm"), w.WriteRawString(kRemark);
  w.WriteShortStr("Lx"), w.WriteInteger(40000 + i % 5);
  w.WriteShortStr("Element"), w.WriteIdent(kPersistentIdent);
  w.WriteListBegin(), w.WriteSignature(), w.WriteShortStr("TGjsjElement_MbLr");
  w.WriteShortStr("Mbbh"), w.WriteRawString("KZ-1");
  w.WriteShortStr("Dlcd"), w.WriteExtended(3300.25L + i);
  w.WriteShortStr("Zl"), w.WriteExtended(0.617L * i);
  w.WriteShortStr("GjCs.Strings"), w.WriteListBegin();
  for (const char* line : {"TCDj=8000", "ShxsL10=1.02", "B=500", "H=500", "Zj=25", "Gs=12"}) w.WriteRawString(line);
  w.WriteListEnd();
  w.WriteShortStr("Figures"), w.WriteIdent(kUndoSaveListIdent), w.WriteShortStr("TTxCollectFigure");
  for (int f = 0; f < 2; ++f) {
    w.WriteShortStr("TGjGhZjEdit"), w.WriteListBegin();
    w.WriteShortStr("Text"), w.WriteRawString(Utf8ToGbk("变量"));
    w.WriteShortStr("Font.Charset"), w.WriteIdent("GB2312_CHARSET");
    w.WriteShortStr("Font.Color"), w.WriteIdent("clBlue");
    w.WriteShortStr("Font.Style"), w.WriteSet({"fsBold"});
    w.WriteShortStr("Visible"), w.WriteBoolean(f == 0);
    w.WriteListEnd();
  }
  w.WriteListEnd();
  w.WriteListEnd();  // element
  w.WriteListEnd();  // record
}

// A project of `records` component records (about 600 bytes each).
std::string SyntheticProject(int records) {
  std::string out;
  ValueWriter w(out);
  w.WriteListBegin(), w.WriteSignature(), w.WriteShortStr("TGjProjectFile");
  w.WriteShortStr("GjProject"), w.WriteIdent(kPersistentIdent);
  w.WriteListBegin(), w.WriteSignature(), w.WriteShortStr("TGjProject");
  w.WriteShortStr("Caption"), w.WriteRawString(Utf8ToGbk("编号"));
  w.WriteShortStr("ZGjsjk"), w.WriteIdent(kSameListIdent), w.WriteShortStr("TGjsjkDoc");
  for (int i = 0; i < records; ++i) WriteRecord(w, i);
  w.WriteListEnd();
  w.WriteListEnd();
  w.WriteListEnd();
  return out;
}

const std::string& Binary() {
  static const std::string binary = SyntheticProject(12500);
  return binary;
}

const std::string& Text() {
  static const std::string text = [] {
    std::string t;
    ObjectBinaryToText(Binary(), t);
    return t;
  }();
  return text;
}

void BM_StreamReadBinaryToText(benchmark::State& state) {
  const std::string& binary = Binary();
  std::string text;
  for (auto _ : state) {
    text.clear();
    ObjectBinaryToText(binary, text);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
  state.counters["stream_MB"] = static_cast<double>(binary.size()) / 1e6;
}
BENCHMARK(BM_StreamReadBinaryToText)->Unit(benchmark::kMillisecond);

void BM_StreamWriteTextToBinary(benchmark::State& state) {
  const std::string& text = Text();
  std::string binary;
  for (auto _ : state) {
    binary.clear();
    ObjectTextToBinary(text, binary);
    benchmark::DoNotOptimize(binary.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
  state.counters["stream_MB"] = static_cast<double>(binary.size()) / 1e6;
}
BENCHMARK(BM_StreamWriteTextToBinary)->Unit(benchmark::kMillisecond);

// Skipping a whole stream value by value: the floor of any reader's cost.
void BM_StreamSkip(benchmark::State& state) {
  const std::string& binary = Binary();
  for (auto _ : state) {
    ValueReader r(binary);
    r.ReadByte(), r.ReadSignature(), r.ReadShortStrView();
    while (!r.EndOfList()) r.ReadShortStrView(), r.SkipValue();
    benchmark::DoNotOptimize(r.Position());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
}
BENCHMARK(BM_StreamSkip)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak
