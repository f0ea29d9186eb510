// vornak-cli convert IN OUT [--stream NAME]: writes the object tree of IN
// (any container, see ReadObjectFile) to OUT in the container OUT's extension
// calls for (see WriteObjectFile).  NAME ("Data" by default) is the stream
// read from a compound IN and written to a compound OUT.
//
// A project converted from or to a project file (".GJW", ".~JW") without
// "--stream" opens as a project, with the version and password checks of a
// ".GJW"; OUT gets the header "Info" beside "Data" and keeps the file it
// replaces as ".~JW" (see CommandProject::ConvertTo).
#include "cli/command_project.h"
#include "cli/commands.h"
#include "cli/object_files.h"
#include "persist/stream/object_text.h"

namespace vornak::cli {
namespace {

bool ConvertsAProject(const StreamOptions& options) {
  const std::string& in = options.files[0];
  if (options.stream || !(IsProjectFileName(in) || IsProjectFileName(options.files[1]))) return false;
  return IsProjectFileName(in) || HoldsProject(ReadObjectFile(in, options.Stream()));
}

}  // namespace

int CommandConvert(const StreamOptions& options) {
  if (ConvertsAProject(options)) {
    CommandProject(options.files[0]).ConvertTo(options.files[1]);
    return 0;
  }
  std::string binary = ReadObjectFile(options.files[0], options.Stream());
  std::string text;
  ObjectBinaryToText(binary, text);  // checks a raw stream as a whole
  WriteObjectFile(options.files[1], binary, options.Stream());
  return 0;
}

}  // namespace vornak::cli
