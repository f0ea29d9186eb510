// ZIP layout read here (all numbers little-endian):
//   end of central directory: "PK\5\6", ..., u16 entries at 10,
//     u32 directory size at 12, u32 directory offset at 16
//   central entry: "PK\1\2", u16 method at 10, u32 compressed size at 20,
//     u32 size at 24, u16 name length at 28, u16 extra at 30, u16 comment
//     at 32, u32 local header offset at 42, name at 46
//   local header: "PK\3\4", u16 name length at 26, u16 extra at 28, data at 30 + both
#include "zip_reader.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace vornak::test {
namespace {

uint32_t Number(std::string_view bytes, size_t at, int size) {
  if (at + size > bytes.size()) throw std::runtime_error("zip: truncated");
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::string Inflate(std::string_view data, size_t size) {
  std::string out(size, '\0');
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::runtime_error("zip: inflateInit2");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  int result = inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  if (result != Z_STREAM_END || stream.total_out != size) throw std::runtime_error("zip: bad deflate data");
  return out;
}

}  // namespace

std::map<std::string, std::string> ReadZip(std::string_view archive) {
  size_t end = archive.rfind(std::string_view("PK\5\6", 4));
  if (end == std::string_view::npos) throw std::runtime_error("zip: no end of central directory");
  const uint32_t entries = Number(archive, end + 10, 2);
  size_t at = Number(archive, end + 16, 4);
  std::map<std::string, std::string> members;
  for (uint32_t i = 0; i < entries; ++i) {
    if (archive.substr(at, 4) != std::string_view("PK\1\2", 4)) throw std::runtime_error("zip: bad central entry");
    const uint32_t method = Number(archive, at + 10, 2);
    const uint32_t packed = Number(archive, at + 20, 4);
    const uint32_t size = Number(archive, at + 24, 4);
    const uint32_t nameLength = Number(archive, at + 28, 2);
    const uint32_t skip = nameLength + Number(archive, at + 30, 2) + Number(archive, at + 32, 2);
    const uint32_t local = Number(archive, at + 42, 4);
    std::string name(archive.substr(at + 46, nameLength));
    const size_t data = local + 30 + Number(archive, local + 26, 2) + Number(archive, local + 28, 2);
    if (data + packed > archive.size()) throw std::runtime_error("zip: member past the end");
    std::string_view bytes = archive.substr(data, packed);
    if (method == 0) members[name] = std::string(bytes);
    else if (method == 8) members[name] = Inflate(bytes, size);
    else throw std::runtime_error("zip: unknown method");
    at += 46 + skip;
  }
  return members;
}

}  // namespace vornak::test
