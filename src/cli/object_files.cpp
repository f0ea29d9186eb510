// Reading and writing the files of the object commands.
#include "cli/object_files.h"

#include <fstream>
#include <iterator>

#include "persist/errors.h"
#include "persist/object_text.h"
#include "persist/persist_texts.h"

namespace vornak::cli {
namespace {

constexpr const char* kOpenError = "Cannot open file %s";
constexpr const char* kCreateError = "Cannot create file %s";

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(FormatMessage(kOpenError, path.c_str()));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Error(FormatMessage(kOpenError, path.c_str()));
  return bytes;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw Error(FormatMessage(kCreateError, path.c_str()));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw Error(FormatMessage(kCreateError, path.c_str()));
}

std::string ObjectStreamOf(const std::string& bytes) {
  if (LooksLikeObjectStream(bytes)) return bytes;
  std::string binary;
  ObjectTextToBinary(bytes, binary);
  return binary;
}

}  // namespace vornak::cli
