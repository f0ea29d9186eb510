// Feeds arbitrary bytes to ObjectBinaryToText and to TTxReader (into the
// stream tests' document classes).  The text of a stream the converter
// accepts, once read back, must be a fixed point: text -> binary -> text
// gives the same text again.  A failed read must leave Loading clear.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persist/text/errors.h"
#include "persist/object/loading.h"
#include "persist/stream/object_text.h"
#include "persist/object/tx_reader.h"
#include "stream_test_classes.h"

namespace {

void ReadObjects(std::string_view binary) {
  vornak::test::RegisterTestClasses();
  try {
    vornak::TTxReader(binary).ReadRoot();
  } catch (const vornak::Error&) {
  }
  try {
    vornak::test::TTestDoc doc;
    vornak::TTxReader(binary).ReadRoot(doc);
  } catch (const vornak::Error&) {
  }
  if (vornak::IsLoading()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view binary(reinterpret_cast<const char*>(data), size);
  ReadObjects(binary);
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
