// Feeds arbitrary text to ObjectTextToBinary.  The stream it writes must
// convert to text, and that text must be a fixed point of text -> binary ->
// text.  (Whole floats come back as integers, so bytes may differ once.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persist/text/errors.h"
#include "persist/stream/object_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string binary;
  try {
    vornak::ObjectTextToBinary(text, binary);
  } catch (const vornak::Error&) {
    return 0;
  }
  std::string asText;
  vornak::ObjectBinaryToText(binary, asText);  // a stream we wrote must read
  std::string again;
  vornak::ObjectTextToBinary(asText, again);
  std::string asTextAgain;
  vornak::ObjectBinaryToText(again, asTextAgain);
  if (asTextAgain != asText) std::abort();
  return 0;
}
