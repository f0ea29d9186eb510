// vornak-cli: Vornak without windows.  Prints UTF-8.
#include <cstdio>
#include <exception>
#include <string_view>

#include "persist/compound_file.h"

namespace {

int Usage() {
  std::fputs("usage: vornak-cli COMMAND [ARGUMENTS]\n"
             "  ls FILE    list the streams of a compound file with their sizes\n",
             stderr);
  return 2;
}

// ls FILE: one line per stream, "size<TAB>name".
int ListStreams(const char* fileName) {
  auto file = vornak::CompoundFile::Open(fileName, vornak::CompoundFile::Mode::ReadOnly);
  for (const auto& stream : file->ListStreams()) {
    std::printf("%10llu  %s\n", static_cast<unsigned long long>(stream.size), stream.path.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string_view command = argv[1];
  try {
    if (command == "ls" && argc == 3) return ListStreams(argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vornak-cli: %s\n", error.what());
    return 1;
  }
  return Usage();
}
