// vornak-cli ls FILE: the streams of a compound file, one a line, with their
// sizes in bytes.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "persist/containers/compound_file.h"

namespace vornak::cli {
namespace {

// Control characters in names ("\x05SummaryInformation") shown as \ooo.
std::string Printable(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    if (c >= 0x20) {
      out += static_cast<char>(c);
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\%03o", c);
      out += code;
    }
  }
  return out;
}

}  // namespace

int CommandLs(const std::string& path) {
  auto file = CompoundFile::Open(path, CompoundFile::Mode::ReadOnly);
  for (const auto& stream : file->ListStreams()) {
    std::printf("%10llu  %s\n", static_cast<unsigned long long>(stream.size), Printable(stream.path).c_str());
  }
  return 0;
}

}  // namespace vornak::cli
