// vornak-cli dump FILE [--stream NAME]: the object tree of FILE in the text
// form, as UTF-8 with LF line ends.  FILE is a compound file (its stream
// NAME, "Data" by default), a plain compressed file, a raw object stream or
// a text-form file.  A password shows as '': a dump is passed around.
#include <cstdio>

#include "cli/commands.h"
#include "cli/object_files.h"
#include "persist/stream/object_text.h"
#include "persist/text/text_codec.h"

namespace vornak::cli {

int CommandDump(const StreamOptions& options) {
  std::string binary = ReadObjectFile(options.files[0], options.Stream());
  std::string text;
  ObjectBinaryToText(binary, text, ObjectTextOptions{.blankPasswords = true});
  std::string utf8 = GbkToUtf8(text);
  std::erase(utf8, '\r');
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  return 0;
}

}  // namespace vornak::cli
