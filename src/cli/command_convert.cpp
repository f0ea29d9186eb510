// vornak-cli convert IN OUT: writes the object tree of IN (raw object stream
// or text form) to OUT, as text form (GBK, CR LF) when OUT ends in ".txt",
// else as a raw object stream.
#include "cli/commands.h"
#include "cli/object_files.h"
#include "persist/object_text.h"
#include "persist/text_codec.h"

namespace vornak::cli {
namespace {

bool HasTextExtension(std::string_view path) {
  return path.size() >= 4 && SameText(path.substr(path.size() - 4), ".txt");
}

}  // namespace

int CommandConvert(Arguments args) {
  std::string binary = ObjectStreamOf(ReadFileBytes(std::string(args[0])));
  std::string text;
  ObjectBinaryToText(binary, text);  // checks a raw stream as a whole
  WriteFileBytes(std::string(args[1]), HasTextExtension(args[1]) ? text : binary);
  return 0;
}

}  // namespace vornak::cli
