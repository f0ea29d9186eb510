// The routines of a beam's spans: 计算梁配筋 runs every span of the beam
// being calculated in the beam's environment; 上一跨参数 and 下一跨参数
// read a value of the span before or after the one running.
#include "calc/beam_element.h"
#include "calc/calc_texts.h"
#include "calc/neighbour_span.h"
#include "calc/param_values.h"
#include "calc/routine_support.h"
#include "persist/text/text_codec.h"

namespace vornak::routines {

namespace {

// The span being run, for the scope of its run; none afterwards, however
// the run ends.
class SpanIndexScope {
 public:
  explicit SpanIndexScope(BeamRunState& state) : state_(state) {}
  ~SpanIndexScope() { state_.spanIndex = -1; }
  SpanIndexScope(const SpanIndexScope&) = delete;
  SpanIndexScope& operator=(const SpanIndexScope&) = delete;

 private:
  BeamRunState& state_;
};

// Writes the span's entered values into the beam's environment.
void WriteSpanValues(TCustomGjsjElement& beam, const TCustomGjsjElement& span) {
  for (const std::string& line : span.Data().Lines()) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    beam.SetParamVar(TrimBlanks(std::string_view(line).substr(0, eq)), Variant::FromUtf8(line.substr(eq + 1)));
  }
}

void NeighbourParam(NativeCall& call, SpanDirection direction) {
  const std::string name = GbkToUtf8(call.ArgText(0));
  TCustomGjsjElement* e = Current();
  if (!e) return call.result.SetInteger(0);
  std::string value;
  if (const auto* beam = dynamic_cast<const TGjsjElement_LiaLr*>(e)) {
    std::vector<SpanView> spans;
    for (int i = 0; i < beam->PjCollect().Count(); ++i) {
      const TCustomGjsjElement* span = beam->SpanElement(i);
      spans.push_back(span ? SpanView{span->Mbbh(), &span->Data().Lines()} : SpanView{{}, nullptr});
    }
    value = NeighbourSpanValue(spans, CalcContext::Active()->beam.spanIndex, direction, name);
  }
  call.result = ValueToVariant(name, value);
}

}  // namespace

// 计算梁配筋: each span in order writes its values, advances the span number
// when it is one of the beam's spans (not the waist bars of the one
// before), sets LiaKh and runs its template.  Called again from a span's
// script it would run the spans within themselves: it does nothing then.
void BeamSpans(NativeCall&) {
  auto* beam = dynamic_cast<TGjsjElement_LiaLr*>(Current());
  if (!beam) return;
  CalcContext& context = *CalcContext::Active();
  BeamRunState& state = context.beam;
  if (state.spanIndex >= 0) return context.AddCurrentAlarm(calc_texts::kBeamSpansRecursed);
  const SpanIndexScope running(state);
  for (int i = 0; i < beam->PjCollect().Count(); ++i) {
    TCustomGjsjElement* span = beam->SpanElement(i);
    if (!span) continue;
    WriteSpanValues(*beam, *span);
    if (IsNumberedSpan(span->Mbbh())) ++state.spanNumber;
    state.spanIndex = i;
    beam->SetParamVar("LiaKh", Variant(state.spanNumber));
    span->Calculate(beam->GetCalcNode());
  }
}

void PreviousSpanParam(NativeCall& call) { NeighbourParam(call, SpanDirection::Previous); }

void NextSpanParam(NativeCall& call) { NeighbourParam(call, SpanDirection::Next); }

}  // namespace vornak::routines
