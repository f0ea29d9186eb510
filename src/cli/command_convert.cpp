// vornak-cli convert IN OUT [--stream NAME]: writes the object tree of IN
// (any container, see ReadObjectFile) to OUT in the container OUT's extension
// calls for (see WriteObjectFile).  NAME ("Data" by default) is the stream
// read from a compound IN and written to a compound OUT.
#include "cli/commands.h"
#include "cli/object_files.h"
#include "persist/object_text.h"

namespace vornak::cli {

int CommandConvert(Arguments args) {
  FileArguments parsed = ParseFileArguments(args, 2);
  std::string binary = ReadObjectFile(parsed.files[0], parsed.streamName);
  std::string text;
  ObjectBinaryToText(binary, text);  // checks a raw stream as a whole
  WriteObjectFile(parsed.files[1], binary, parsed.streamName);
  return 0;
}

}  // namespace vornak::cli
