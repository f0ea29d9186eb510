// The compression layer of every stored object stream: one zlib stream
// (RFC 1950) and nothing else.
//
//   stored  := 78 01 deflate-data adler32      (level 1, so it starts 78 01)
//
// The decompressed bytes are exactly the object stream.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "persist/containers/byte_stream.h"
#include "persist/containers/progress.h"

struct z_stream_s;

namespace vornak {

// Compresses what is written to it into the target stream at level 1, through
// a 65536-byte buffer that goes to the target whenever it fills and at Finish.
// Finish must be called for a complete stream; the destructor only frees.
class CompressStream {
 public:
  static constexpr size_t kBufferSize = 65536;

  explicit CompressStream(ByteStream& target);
  ~CompressStream();
  CompressStream(const CompressStream&) = delete;
  CompressStream& operator=(const CompressStream&) = delete;

  // Posts Start(size of the target, size of the target): the one report
  // while saving.  The bar is not owned.
  void AttachProgress(ProgressObserver* bar);
  void Write(std::string_view bytes);
  // Ends the zlib stream and writes the rest of the buffer.
  void Finish();

 private:
  void Deflate(int flush);

  ByteStream& target_;
  std::unique_ptr<z_stream_s> zs_;
  std::string buffer_;
  bool finished_ = false;
};

// Reads the decompressed bytes of one zlib stream from the source stream.
// Corrupt data and a source that ends before the stream does are
// ECompressionError; output beyond the limit is ECompressionError too, so a
// hostile stream cannot take unbounded memory.
class DecompressStream {
 public:
  static constexpr size_t kInputBufferSize = 65536;
  // Far above any document (the built-in default project expands to about
  // 6 MB), low enough that a hostile stream cannot exhaust memory.
  static constexpr uint64_t kDefaultOutputLimit = uint64_t{256} << 20;

  explicit DecompressStream(ByteStream& source, uint64_t outputLimit = kDefaultOutputLimit);
  ~DecompressStream();
  DecompressStream(const DecompressStream&) = delete;
  DecompressStream& operator=(const DecompressStream&) = delete;

  // Resets the running total and posts Start(12 * source size, 0); each read
  // then posts Step(bytes produced so far).  The bar is not owned.
  void AttachProgress(ProgressObserver* bar);
  // Up to count bytes; fewer only at the end of the zlib stream.
  size_t Read(void* buffer, size_t count);
  std::string ReadAll();
  uint64_t Produced() const { return produced_; }
  // Posts Start(0, 0), clearing the bar.  Called by the destructor too.
  void Close();

 private:
  void RefillInput();

  ByteStream& source_;
  uint64_t outputLimit_;
  std::unique_ptr<z_stream_s> zs_;
  std::string input_;
  uint64_t produced_ = 0;
  bool ended_ = false;
  ProgressObserver* bar_ = nullptr;
};

// Whole-buffer helpers.
std::string CompressBytes(std::string_view bytes);
std::string DecompressBytes(std::string_view compressed,
                            uint64_t outputLimit = DecompressStream::kDefaultOutputLimit);

}  // namespace vornak
