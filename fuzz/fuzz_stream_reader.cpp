// Feeds arbitrary bytes to ObjectBinaryToText.  The text of a stream it
// accepts, once read back, must be a fixed point: text -> binary -> text gives
// the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persist/errors.h"
#include "persist/object_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view binary(reinterpret_cast<const char*>(data), size);
  std::string text;
  try {
    vornak::ObjectBinaryToText(binary, text);
  } catch (const vornak::Error&) {
    return 0;
  }
  std::string normal;
  std::string normalText;
  try {
    vornak::ObjectTextToBinary(text, normal);
  } catch (const vornak::Error&) {
    return 0;  // names and identifiers with bytes the text form cannot carry
  }
  vornak::ObjectBinaryToText(normal, normalText);
  std::string again;
  std::string againText;
  vornak::ObjectTextToBinary(normalText, again);
  vornak::ObjectBinaryToText(again, againText);
  if (again != normal || againText != normalText) std::abort();
  return 0;
}
