// vornak-cli dump FILE: the object tree of FILE in the text form, as UTF-8
// with LF line ends.  FILE is a raw object stream or a text-form file.
#include <cstdio>

#include "cli/commands.h"
#include "cli/object_files.h"
#include "persist/object_text.h"
#include "persist/text_codec.h"

namespace vornak::cli {

int CommandDump(Arguments args) {
  std::string binary = ObjectStreamOf(ReadFileBytes(std::string(args[0])));
  std::string text;
  ObjectBinaryToText(binary, text);
  std::string utf8 = GbkToUtf8(text);
  std::erase(utf8, '\r');
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  return 0;
}

}  // namespace vornak::cli
