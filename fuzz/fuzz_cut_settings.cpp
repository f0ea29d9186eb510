// Feeds arbitrary bytes to the cutting parameters as common-parameter lines
// (the part before the first NUL), and the rest as a small demand: what
// reads must plan, and every plan must cut exactly the pieces asked for
// or report them as not placed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "cutting/cut_planner.h"
#include "cutting/cut_settings.h"
#include "persist/text/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const size_t nul = bytes.find('\0');
  std::vector<std::string> lines;
  size_t start = 0;
  const std::string text = bytes.substr(0, nul);
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  vornak::cutting::CutOptions options;
  try {
    options = vornak::cutting::CutOptionsFromCysz(lines);
  } catch (const vornak::Error&) {
    return 0;
  }
  // Up to 8 lengths of up to 15 pieces, 3 bytes each.
  std::vector<vornak::cutting::CutPiece> demand;
  std::map<int32_t, int64_t> asked;
  for (size_t at = nul == std::string::npos ? size : nul + 1; at + 3 <= size && demand.size() < 8; at += 3) {
    const int32_t length = static_cast<int32_t>((data[at] << 8 | data[at + 1]) % 16000) - 100;
    const int64_t count = data[at + 2] % 16;
    demand.push_back({length, count});
    if (count > 0) asked[length] += count;
  }
  vornak::cutting::CutPlan plan;
  try {
    plan = vornak::cutting::PlanCuts(demand, options);
  } catch (const vornak::Error&) {
    return 0;
  }
  std::map<int32_t, int64_t> accounted;
  for (const vornak::cutting::CutPattern& p : plan.patterns)
    for (int32_t piece : p.pieces) accounted[piece] += p.times;
  for (const vornak::cutting::CutPiece& piece : plan.unplaced) accounted[piece.length] += piece.count;
  if (accounted != asked) std::abort();
  if (plan.waste < 0 || plan.stockTotal < plan.pieceTotal) std::abort();
  return 0;
}
