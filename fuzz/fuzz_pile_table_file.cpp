// Feeds arbitrary bytes to the reader of the user's pile table file: it
// either takes rows that each pass the checks and overlap no other, or
// refuses the text whole with an error and leaves the tables as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/pile_table_file.h"
#include "persist/text/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vornak::PileTables tables = vornak::BuiltInPileTables();
  try {
    vornak::ReadPileTableText(text, "PileBars.txt", tables);
  } catch (const vornak::Error&) {
    for (size_t t = 0; t < tables.bars.size(); ++t) {
      if (tables.bars[t].size() != vornak::BuiltInPileTables().bars[t].size()) std::abort();
    }
    return 0;
  }
  // Every row, checked again against the rows before it, still fits.
  vornak::PileTables again{tables.figures, tables.sections, {}};
  for (size_t t = 0; t < tables.bars.size(); ++t) {
    for (const vornak::PileBarRow& row : tables.bars[t]) {
      if (!vornak::CheckPileBarRow(again, static_cast<vornak::PileBarTable>(t), row).empty()) std::abort();
      again.bars[t].push_back(row);
    }
  }
  return 0;
}
