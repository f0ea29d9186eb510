// Throughput of the object stream on synthetic documents of several
// megabytes: the converters (binary -> text reading, text -> binary writing)
// and the property-driven TTxWriter / TTxReader on an object tree.  Bytes
// processed are those of the binary stream.
#include <benchmark/benchmark.h>

#include <string>

#include "persist/stream/object_text.h"
#include "persist/text/text_codec.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"
#include "persist/stream/value_stream.h"
#include "stream_test_classes.h"

namespace vornak {
namespace {

// Writes one component record as a nested list in which each property name, written as a short
// string, is followed by its value. The values include an Element object with its own signature
// and class name, a six-line string list, and a Figures collection of two items. Every
// WriteListBegin must be matched by a WriteListEnd, in reverse order.
void WriteRecord(ValueWriter& w, int i) {
  // The GBK strings are encoded once, on the first call, and then reused for every record.
  static const std::string kCaption = Utf8ToGbk("框架柱KZ");
  static const std::string kRemark = Utf8ToGbk("首层至三层，截面500×500，纵筋12C25，箍筋A10@100/200");
  w.WriteListBegin();
  w.WriteShortStr("Csh"), w.WriteInteger(i % 30);
  w.WriteShortStr("Fxgcdh"), w.WriteInteger(100 + i % 7);
  // The record index makes each caption distinct; for example, i = 7 gives the caption followed by
  // "7".
  w.WriteShortStr("Gjbh"), w.WriteRawString(kCaption + std::to_string(i));
  w.WriteShortStr("Srsm"), w.WriteRawString(kRemark);
  w.WriteShortStr("Lx"), w.WriteInteger(40000 + i % 5);
  w.WriteShortStr("Element"), w.WriteIdent(kPersistentIdent);
  // The Element value opens its own list, which starts with the signature and the class name, just
  // like the root object.
  w.WriteListBegin(), w.WriteSignature(), w.WriteShortStr("TGjsjElement_MbLr");
  w.WriteShortStr("Mbbh"), w.WriteRawString("KZ-1");
  w.WriteShortStr("Dlcd"), w.WriteExtended(3300.25L + i);
  w.WriteShortStr("Zl"), w.WriteExtended(0.617L * i);
  w.WriteShortStr("GjCs.Strings"), w.WriteListBegin();
  for (const char* line : {"TCDj=8000", "ShxsL10=1.02", "B=500", "H=500", "Zj=25", "Gs=12"}) w.WriteRawString(line);
  w.WriteListEnd();
  // Figures is written as an identifier and then the item class name, followed by the items; the
  // collection is closed at the first of the three list ends below.
  w.WriteShortStr("Figures"), w.WriteIdent(kUndoSaveListIdent), w.WriteShortStr("TTxCollectFigure");
  for (int f = 0; f < 2; ++f) {
    w.WriteShortStr("TGjGhZjEdit"), w.WriteListBegin();
    w.WriteShortStr("Text"), w.WriteRawString(Utf8ToGbk("变量"));
    w.WriteShortStr("Font.Charset"), w.WriteIdent("GB2312_CHARSET");
    w.WriteShortStr("Font.Color"), w.WriteIdent("clBlue");
    w.WriteShortStr("Font.Style"), w.WriteSet({"fsBold"});
    // Visible is true only for the first of the two figures.
    w.WriteShortStr("Visible"), w.WriteBoolean(f == 0);
    w.WriteListEnd();
  }
  // This closes the Figures collection; the next two ends close the element and the record.
  w.WriteListEnd();
  w.WriteListEnd();  // element
  w.WriteListEnd();  // record
}

// A project of `records` component records (about 600 bytes each).
std::string SyntheticProject(int records) {
  std::string out;
  ValueWriter w(out);
  // The root object is TGjProjectFile, and its GjProject property holds a nested TGjProject
  // object.
  w.WriteListBegin(), w.WriteSignature(), w.WriteShortStr("TGjProjectFile");
  w.WriteShortStr("GjProject"), w.WriteIdent(kPersistentIdent);
  w.WriteListBegin(), w.WriteSignature(), w.WriteShortStr("TGjProject");
  w.WriteShortStr("Caption"), w.WriteRawString(Utf8ToGbk("编号"));
  // The records are written into this ZGjsjk collection.
  w.WriteShortStr("ZGjsjk"), w.WriteIdent(kSameListIdent), w.WriteShortStr("TGjsjkDoc");
  for (int i = 0; i < records; ++i) WriteRecord(w, i);
  // These three ends close, in order, the ZGjsjk collection, the TGjProject object and the root.
  w.WriteListEnd();
  w.WriteListEnd();
  w.WriteListEnd();
  return out;
}

const std::string& Binary() {
  // 12,500 records at about 600 bytes each make roughly 7.5 MB, built once and shared.
  static const std::string binary = SyntheticProject(12500);
  return binary;
}

const std::string& Text() {
  // The text is converted from Binary() on the first call, so the first use of Text() also builds
  // the binary stream.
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
    // The output is emptied first, so each iteration converts into an empty string instead of
    // appending to the previous result.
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
  // binary holds the output of the last iteration, so its size is the byte count for each
  // iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
  state.counters["stream_MB"] = static_cast<double>(binary.size()) / 1e6;
}
BENCHMARK(BM_StreamWriteTextToBinary)->Unit(benchmark::kMillisecond);

// Skipping a whole stream value by value: the floor of any reader's cost.
void BM_StreamSkip(benchmark::State& state) {
  const std::string& binary = Binary();
  for (auto _ : state) {
    ValueReader r(binary);
    // This consumes the leading byte, the signature and the root class name written by
    // SyntheticProject, then skips each name and value pair until the root's list ends.
    r.ReadByte(), r.ReadSignature(), r.ReadShortStrView();
    while (!r.EndOfList()) r.ReadShortStrView(), r.SkipValue();
    benchmark::DoNotOptimize(r.Position());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
}
BENCHMARK(BM_StreamSkip)->Unit(benchmark::kMillisecond);

// prefix + i + suffix (built by appending: GCC 12 warns falsely on "x" + string).
std::string Numbered(std::string_view prefix, int i, std::string_view suffix = "") {
  std::string s(prefix);
  s += std::to_string(i);
  s += suffix;
  return s;
}

// A document of 40000 floors and 32000 figures (text with font and pen,
// lines with a nested point), over 6 MB as a stream.
std::unique_ptr<test::TTestDoc> SyntheticDocument() {
  using namespace test;
  RegisterTestClasses();
  auto doc = std::make_unique<TTestDoc>();
  doc->SetCaption("综合楼");
  // There are 40,000 floors, with captions running from 100000 to 139999 and Cg equal to 3300.5 +
  // i.
  for (int i = 0; i < 40000; ++i) {
    auto floor = std::make_unique<TTestFloor>();
    floor->SetCaption(std::to_string(100000 + i));
    floor->Csh = i;
    // For example, i = 3 gives "第3层，标准层".
    floor->Chsm = Numbered("第", i, "层，标准层");
    floor->Cg = 3300.5L + i;
    doc->Floors.Add(std::move(floor));
  }
  // Each pass adds a text and a line, so 16,000 passes give 32,000 figures.
  for (int i = 0; i < 16000; ++i) {
    auto text = std::make_unique<TTestText>();
    text->Text = Numbered("钢筋 KZ-", i);
    text->Font.SetCharset(134);
    text->Font.SetColor(0xFF0000);
    text->Font.SetStyle(fsBold);
    text->PPen.SetWidth(2);
    doc->Figures.Add(std::move(text));
    auto line = std::make_unique<TTestLine>();
    line->SetCaption(Numbered("L", i));
    // For example, i = 4 places the start point at (2, -5).
    line->Qd.x = 0.5L * i;
    line->Qd.y = -1.25L * i;
    doc->Figures.Add(std::move(line));
  }
  std::vector<std::string> lines;
  // For example, i = 3 gives "Cs3=21".
  for (int i = 0; i < 2000; ++i) lines.push_back(Numbered("Cs", i, "=") + std::to_string(i * 7));
  doc->Cysz.SetLines(std::move(lines));
  return doc;
}

const test::TTestDoc& Document() {
  // The document is built once and kept for the rest of the run; it is shared by the writer and
  // reader benchmarks.
  static const std::unique_ptr<test::TTestDoc> doc = SyntheticDocument();
  return *doc;
}

void BM_TxWriterWriteObject(benchmark::State& state) {
  const auto& doc = Document();
  std::string binary;
  for (auto _ : state) {
    binary.clear();
    // A new writer is created in each iteration and writes into the emptied string.
    TTxWriter(binary).WriteObject(doc);
    benchmark::DoNotOptimize(binary.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
  state.counters["stream_MB"] = static_cast<double>(binary.size()) / 1e6;
}
BENCHMARK(BM_TxWriterWriteObject)->Unit(benchmark::kMillisecond);

void BM_TxReaderReadRoot(benchmark::State& state) {
  std::string binary;
  // The stream is written once, outside the timing; each iteration reads it back with a fresh
  // reader.
  TTxWriter(binary).WriteObject(Document());
  for (auto _ : state) {
    TTxReader reader(binary);
    // The rebuilt tree is destroyed at the end of each iteration, so its destruction is part of
    // the timed work.
    std::unique_ptr<TPersistent> doc = reader.ReadRoot();
    benchmark::DoNotOptimize(doc.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
  state.counters["stream_MB"] = static_cast<double>(binary.size()) / 1e6;
}
BENCHMARK(BM_TxReaderReadRoot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak
