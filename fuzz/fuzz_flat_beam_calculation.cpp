// Calculates arbitrary flat-method beams.  The first byte chooses the beam
// mode and the support-bar fraction, the next four the lengths of the
// records; the rest are annotation lines ("\n" between them), each a field
// byte, a target byte and the text.  The calculation must end without an
// exception, give the same bars when run again, and give only groups of at
// least one bar with finite parameters, in spans of the beam.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calc/flat_beam_annotation.h"
#include "calc/flat_beam_calculation.h"

namespace {

void Check(const vornak::FlatBeamResult& result, size_t records) {
  for (const vornak::FlatBeamBar& bar : result.bars) {
    if (bar.count < 1 || bar.figure.empty() || bar.span < 1 || static_cast<size_t>(bar.span) > records) std::abort();
    for (const vornak::FlatBeamParam& p : bar.params) {
      if (!std::isfinite(static_cast<double>(p.value))) std::abort();
    }
  }
}

bool Same(const vornak::FlatBeamResult& a, const vornak::FlatBeamResult& b) {
  if (a.alarms != b.alarms || a.bars.size() != b.bars.size()) return false;
  for (size_t i = 0; i < a.bars.size(); ++i) {
    if (a.bars[i].params != b.bars[i].params || a.bars[i].count != b.bars[i].count) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  vornak::FlatBeamState state;
  state.Init(data[0] % 3, (data[0] / 3) % 3);
  std::string_view rest(reinterpret_cast<const char*>(data + 5), size - 5);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.size() < 2) continue;
    vornak::ParseFlatBeamAnnotation(state, line.substr(2), static_cast<uint8_t>(line[1]) % 8,
                                    static_cast<uint8_t>(line[0]) % 8);
  }
  for (int32_t target = 1; target <= 6; ++target) {
    state.SetValue("Ln", data[1 + target % 4] * 61 * target, target);
    for (const char* name : {"a1", "a2", "a3", "a4"}) state.SetValue(name, data[1 + target % 4] % 7 * 100, target);
  }
  vornak::FlatBeamSettings settings;
  settings.CMgcd[2] = settings.CMgcd[4] = 40;
  settings.tieBars = "A6@400";
  const vornak::FlatBeamResult result = vornak::CalculateFlatBeam(state, settings);
  Check(result, state.spans.size());
  if (!Same(result, vornak::CalculateFlatBeam(state, settings))) std::abort();
  return 0;
}
