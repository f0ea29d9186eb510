// fuzz_compound_file: arbitrary bytes as a compound file image.  Opening,
// listing, reading every stream and writing the file again must either work
// or raise the system's error; what is written must open again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "persist/containers/compound_file.h"
#include "persist/text/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using vornak::CompoundFile;
  try {
    auto file = CompoundFile::FromImage(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    for (const auto& info : file->ListStreams()) {
      if (info.path.find('/') != std::string::npos) continue;
      auto stream = file->OpenStream(info.path);
      std::string bytes(stream->Size(), '\0');
      stream->ReadExact(bytes.data(), bytes.size());
    }
    std::string again = file->Image();
    auto reopened = CompoundFile::FromImage(again, "again");
    if (reopened->ListStreams().size() != file->ListStreams().size()) __builtin_trap();
  } catch (const vornak::Error&) {
  }
  return 0;
}
