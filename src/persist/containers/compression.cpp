// zlib compression and decompression of stored object streams.
#include "persist/containers/compression.h"

#include <zlib.h>

#include <algorithm>

#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"

namespace vornak {
namespace {

// Level 1 gives the zlib header 78 01, which ContentKindOfBytes looks for to recognise compressed
// files.
constexpr int kLevel = 1;              // fastest: stored data starts 78 01
// A guessed ratio of output to input. It sets the bar's total and ReadAll's up-front reservation;
// for example, a 100000-byte source gives 1200000.
constexpr uint64_t kProgressFactor = 12;  // expected expansion, for the bar only

// zlib's own message is English: the user gets the kind of failure.
std::string ZlibDetail(int code) {
  // Any code not listed, Z_STREAM_ERROR included, becomes the generic internal-error text.
  switch (code) {
    case Z_DATA_ERROR: return std::string(container_text::kZlibDataError);
    case Z_MEM_ERROR: return std::string(container_text::kZlibMemoryError);
    case Z_BUF_ERROR: return std::string(container_text::kZlibBufferError);
    default: return std::string(container_text::kZlibOtherError);
  }
}

}  // namespace

// ---- CompressStream

CompressStream::CompressStream(ByteStream& target) : target_(target), zs_(std::make_unique<z_stream>()) {
  // make_unique value-initialises the z_stream, so zalloc, zfree and opaque are null and zlib uses
  // its default allocator.
  int code = deflateInit(zs_.get(), kLevel);
  if (code != Z_OK) {
    throw ECompressionError(container_text::Format(container_text::kCompressionFailed, ZlibDetail(code)));
  }
  // The output buffer is set once here; Deflate resets next_out and avail_out after each time it
  // hands a full buffer to the target.
  buffer_.resize(kBufferSize);
  zs_->next_out = reinterpret_cast<Bytef*>(buffer_.data());
  zs_->avail_out = static_cast<uInt>(buffer_.size());
}

// deflateEnd only frees zlib's state. Output still pending is lost if Finish was never called.
CompressStream::~CompressStream() { deflateEnd(zs_.get()); }

void CompressStream::AttachProgress(ProgressObserver* bar) {
  if (!bar) return;
  // Both arguments are the target's current size, so the bar shows one fixed report rather than
  // running progress.
  auto size = static_cast<int64_t>(target_.Size());
  bar->Start(size, size);
}

void CompressStream::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    // avail_in is 32-bit: feed very large inputs in slices.
    size_t slice = std::min<size_t>(bytes.size(), 1u << 30);
    zs_->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs_->avail_in = static_cast<uInt>(slice);
    Deflate(Z_NO_FLUSH);
    bytes.remove_prefix(slice);
  }
}

void CompressStream::Finish() {
  if (finished_) return;
  zs_->avail_in = 0;
  Deflate(Z_FINISH);
  // After Z_FINISH completes, the bytes from the buffer start up to next_out are the unwritten
  // tail. finished_ makes a second Finish do nothing.
  size_t used = buffer_.size() - zs_->avail_out;
  if (used > 0) target_.Write(buffer_.data(), used);
  finished_ = true;
}

void CompressStream::Deflate(int flush) {
  for (;;) {
    int code = deflate(zs_.get(), flush);
    if (code == Z_STREAM_ERROR) {
      throw ECompressionError(container_text::Format(container_text::kCompressionFailed, ZlibDetail(code)));
    }
    // A full buffer is written and the loop continues even when the input is used up, since
    // deflate may still have output pending.
    if (zs_->avail_out == 0) {  // the buffer is full: hand it to the target
      target_.Write(buffer_.data(), buffer_.size());
      zs_->next_out = reinterpret_cast<Bytef*>(buffer_.data());
      zs_->avail_out = static_cast<uInt>(buffer_.size());
      continue;
    }
    // With Z_NO_FLUSH the loop stops once all input is consumed, leaving output in the buffer.
    // With Z_FINISH it stops only at Z_STREAM_END, which may take several full buffers.
    if (flush == Z_FINISH ? code == Z_STREAM_END : zs_->avail_in == 0) return;
  }
}

// ---- DecompressStream

DecompressStream::DecompressStream(ByteStream& source, uint64_t outputLimit)
    : source_(source), outputLimit_(outputLimit), zs_(std::make_unique<z_stream>()) {
  // inflateInit runs with no input; RefillInput supplies it lazily on the first Read.
  int code = inflateInit(zs_.get());
  if (code != Z_OK) {
    throw ECompressionError(container_text::Format(container_text::kCompressedDataCorrupt, ZlibDetail(code)));
  }
}

DecompressStream::~DecompressStream() {
  // The bar is cleared before zlib's state is freed.
  Close();
  inflateEnd(zs_.get());
}

void DecompressStream::AttachProgress(ProgressObserver* bar) {
  bar_ = bar;
  produced_ = 0;
  // The total is 12 times the compressed size, and Step later reports the bytes produced against
  // it.
  if (bar_) bar_->Start(static_cast<int64_t>(kProgressFactor * source_.Size()), 0);
}

void DecompressStream::Close() {
  // Nulling bar_ stops later reads, and the destructor's second Close, from posting to the bar.
  if (bar_) bar_->Start(0, 0);
  bar_ = nullptr;
}

void DecompressStream::RefillInput() {
  input_.resize(kInputBufferSize);
  // Zero bytes from the source while inflate still wants input means the data was cut short.
  input_.resize(source_.Read(input_.data(), input_.size()));
  if (input_.empty()) throw ECompressionError(std::string(container_text::kCompressedDataTruncated));
  zs_->next_in = reinterpret_cast<Bytef*>(input_.data());
  zs_->avail_in = static_cast<uInt>(input_.size());
}

size_t DecompressStream::Read(void* buffer, size_t count) {
  if (ended_ || count == 0) return 0;
  // Once produced_ reaches the limit and the stream has not ended, every further Read throws, so
  // output never passes the limit.
  uint64_t room = outputLimit_ - produced_;
  if (room == 0) {
    throw ECompressionError(container_text::Format(container_text::kCompressedDataTooLarge,
                                                   std::to_string(outputLimit_)));
  }
  // The count is clipped to the remaining room and to 1 GiB, so it fits avail_out's uInt.
  count = static_cast<size_t>(std::min<uint64_t>({count, room, 1u << 30}));
  zs_->next_out = static_cast<Bytef*>(buffer);
  zs_->avail_out = static_cast<uInt>(count);
  while (zs_->avail_out > 0 && !ended_) {
    // Input is refilled only when empty, so bytes left over from one Read are used by the next.
    if (zs_->avail_in == 0) RefillInput();
    int code = inflate(zs_.get(), Z_NO_FLUSH);
    if (code == Z_STREAM_END) {
      ended_ = true;
    } else if (code != Z_OK) {
      // Z_BUF_ERROR cannot happen here: input and output both have room.
      throw ECompressionError(container_text::Format(container_text::kCompressedDataCorrupt, ZlibDetail(code)));
    }
  }
  // got is less than count only when the zlib stream ended during this call.
  size_t got = count - zs_->avail_out;
  produced_ += got;
  if (bar_) bar_->Step(static_cast<int64_t>(produced_));
  return got;
}

std::string DecompressStream::ReadAll() {
  // Room for the expected expansion up front (untouched pages cost nothing),
  // and a small scratch buffer that stays in cache for inflate to fill.
  std::string out;
  // Source Size is the whole source size. For example, a 1 MB source reserves 12 MB, capped at
  // outputLimit_.
  out.reserve(static_cast<size_t>(std::min<uint64_t>(outputLimit_, kProgressFactor * source_.Size())));
  std::string scratch(kInputBufferSize, '\0');
  while (size_t got = Read(scratch.data(), scratch.size())) out.append(scratch.data(), got);
  return out;
}

// ---- Whole buffers

std::string CompressBytes(std::string_view bytes) {
  MemoryStream target;
  CompressStream compressor(target);
  compressor.Write(bytes);
  compressor.Finish();
  return target.TakeBytes();
}

std::string DecompressBytes(std::string_view compressed, uint64_t outputLimit) {
  MemoryStream source{std::string(compressed)};
  DecompressStream decompressor(source, outputLimit);
  // The source works on its own copy of the compressed bytes.
  return decompressor.ReadAll();
}

}  // namespace vornak
