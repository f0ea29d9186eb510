// Speed of the script values: copies, arithmetic, comparisons and a native
// call through the function table, the work of every script instruction.
#include <benchmark/benchmark.h>

#include "script/fun_list.h"
#include "script/variant.h"

namespace vornak {
namespace {

void BM_CopyText(benchmark::State& state) {
  Variant text = Variant::Text("a parameter value of some length");
  for (auto _ : state) {
    // Each iteration copies a text Variant, and the copy is destroyed at the end of the iteration.
    Variant copy = text;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyText);

void BM_AddIntegers(benchmark::State& state) {
  Variant a = 1, b = 2;
  for (auto _ : state) {
    // The sum is stored back into a, so each iteration adds 2 to the previous result: 1, 3, 5, and
    // so on.
    a = Arithmetic(VariantOp::Add, a, b);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_AddIntegers);

void BM_MultiplyRealByInteger(benchmark::State& state) {
  Variant a = 1.5, b = 3;
  for (auto _ : state) benchmark::DoNotOptimize(Arithmetic(VariantOp::Mul, a, b));
}
BENCHMARK(BM_MultiplyRealByInteger);

void BM_AddTextAndInteger(benchmark::State& state) {
  // The left operand is text holding a number, so this times Arithmetic on mixed text and integer
  // operands.
  Variant a = Variant::Text("12.5"), b = 2;
  for (auto _ : state) benchmark::DoNotOptimize(Arithmetic(VariantOp::Add, a, b));
}
BENCHMARK(BM_AddTextAndInteger);

void BM_EqualRealAndInteger(benchmark::State& state) {
  Variant a = 3.0, b = 3;
  for (auto _ : state) benchmark::DoNotOptimize(TextEqual(a, b));
}
BENCHMARK(BM_EqualRealAndInteger);

void BM_EqualTwoDifferentReals(benchmark::State& state) {
  // In binary doubles, 0.1 + 0.2 is not exactly 0.3, so the two reals are different values.
  Variant a = 0.1 + 0.2, b = 0.3;
  for (auto _ : state) benchmark::DoNotOptimize(TextEqual(a, b));
}
BENCHMARK(BM_EqualTwoDifferentReals);

void BM_CompareReals(benchmark::State& state) {
  Variant a = 2.5, b = 3;
  for (auto _ : state) benchmark::DoNotOptimize(CompareOrder(a, b));
}
BENCHMARK(BM_CompareReals);

void BM_CallRound(benchmark::State& state) {
  // The index is looked up once, outside the loop, so each iteration times only the call through
  // the function table.
  int index = *FunList().IndexOf("ROUND");
  // Arguments go in the leading slots of this area, which holds kArgAreaSize values.
  Variant area[kArgAreaSize];
  area[0] = 2.5;
  for (auto _ : state) benchmark::DoNotOptimize(FunList().Call(index, nullptr, area));
}
BENCHMARK(BM_CallRound);

void BM_CallCopy(benchmark::State& state) {
  int index = *FunList().IndexOf("COPY");
  Variant area[kArgAreaSize];
  // COPY receives three arguments, in slots 0 to 2: the text, 1 and 6.
  area[0] = Variant::Text("HRB400 25");
  area[1] = 1;
  area[2] = 6;
  for (auto _ : state) benchmark::DoNotOptimize(FunList().Call(index, nullptr, area));
}
BENCHMARK(BM_CallCopy);

}  // namespace
}  // namespace vornak
