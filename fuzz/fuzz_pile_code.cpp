// Feeds arbitrary bytes to the pile code decoder and the look-up: a code
// that decodes has a lower or upper segment above 0 m, lengths up to 99 and
// a variant 0..2, and a code that looks up plans one record per figure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/pile_code.h"
#include "calc/pile_records.h"
#include "calc/pile_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string code(reinterpret_cast<const char*>(data), size);
  if (std::optional<vornak::PileCode> decoded = vornak::Decode(code)) {
    if (decoded->upper <= 0 && decoded->middle <= 0 && decoded->lower <= 0) std::abort();
    for (int32_t length : {decoded->upper, decoded->middle, decoded->lower}) {
      if (length < 0 || length > 99) std::abort();
    }
    if (decoded->variant < 0 || decoded->variant > 2 || decoded->section < 0 || decoded->section > 99) std::abort();
  }
  vornak::PileLookupResult found = vornak::LookUp(code, vornak::BuiltInPileTables(), "PileBars.txt");
  if (found.lookup.has_value() == !found.error.empty()) std::abort();
  if (found.lookup) {
    size_t figures = 0;
    for (const std::string& figure : found.lookup->figures) figures += figure.empty() ? 0 : 1;
    if (vornak::PlanPileRecords(*found.lookup, size % 2 == 1).size() != figures) std::abort();
  }
  return 0;
}
