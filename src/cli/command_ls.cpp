// vornak-cli ls FILE: the streams of a compound file, one a line, with their
// sizes in bytes.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "persist/compound_file.h"

namespace vornak::cli {

int CommandLs(Arguments args) {
  auto file = CompoundFile::Open(std::string(args[0]), CompoundFile::Mode::ReadOnly);
  for (const auto& stream : file->ListStreams()) {
    std::printf("%10llu  %s\n", static_cast<unsigned long long>(stream.size), stream.path.c_str());
  }
  return 0;
}

}  // namespace vornak::cli
