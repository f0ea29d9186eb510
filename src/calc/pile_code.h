// The code of a precast square pile as the pile atlas writes it,
//
//   code   := prefix "-" second "-" third       (blanks around the parts ignored)
//   prefix := ZH | AZH | JZHa | JAZHa | JZHb | JAZHb      (letter case ignored)
//   second := section                  (ZH, AZH: a whole pile)
//           | count section            (the others: a jointed pile of count segments)
//   third  := lengths letter...        (A B C: variant 0 1 2; G: a flag, ends the code)
//
// for example "ZH-35-11B" (a whole pile of section 35, 11 m, variant B) or
// "JZHa-340-1098A" (three segments of 10, 9 and 8 m).  The lengths of a
// jointed pile are written one after the other without separator, a length
// of two digits always starting with "1" (10 to 19 m).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornak {

struct PileCode {
  std::string key;        // prefix "-" second, the prefix as the atlas spells it ("JZHb-335")
  int32_t segments = 0;   // 2 or 3 for a jointed pile, 0 for a whole pile
  int32_t section = 0;    // the section number of the code (35 for a 350 or 400 mm pile)
  int32_t upper = 0;      // segment lengths, m; a whole pile has only the lower one
  int32_t middle = 0;
  int32_t lower = 0;
  int32_t variant = 0;    // 0, 1, 2 for A, B, C
  bool flag = false;      // G: read, not used
};

// The parts of a code, or nullopt when it does not follow the grammar:
// an unknown prefix, parts that are not numbers, a section of more than two
// digits, a whole pile's length outside 1..99, lengths of a jointed pile that
// do not split by the rule above, or no segment longer than 0.
std::optional<PileCode> Decode(std::string_view code);

// "A", "B" or "C" for variant 0, 1, 2.
std::string VariantLetter(int32_t variant);

}  // namespace vornak
