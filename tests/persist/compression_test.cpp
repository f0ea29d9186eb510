/*
 * Tests the zlib helpers: whole-buffer CompressBytes and DecompressBytes, and the streaming
 * CompressStream and DecompressStream that work over a ByteStream. Cases cover the header bytes,
 * sizes at the 64 KB buffer edges, byte-by-byte reading, truncated and corrupted input, an output
 * size limit, and bytes after the end of the stream.
 */
#include "persist/containers/compression.h"

#include <gtest/gtest.h>

#include "container_test_support.h"
#include "persist/containers/container_errors.h"

namespace vornak {
namespace {

using test::PatternBytes;

TEST(Compression, StoredDataIsOneZlibStreamAtLevelOne) {
  std::string compressed = CompressBytes("\x01TPF0");
  ASSERT_GE(compressed.size(), 2u);
  // 0x78 0x01 is a zlib header with no preset dictionary and the fastest-level flag.
  EXPECT_EQ(static_cast<uint8_t>(compressed[0]), 0x78);
  EXPECT_EQ(static_cast<uint8_t>(compressed[1]), 0x01);
}

TEST(Compression, RoundTripsAcrossBufferBoundaries) {
  // 65536 is one full buffer, so 65535 and 65537 fall just either side of it, and empty input must
  // still round-trip.
  for (size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{1} << 20}) {
    std::string original = PatternBytes(size);
    EXPECT_EQ(DecompressBytes(CompressBytes(original)), original) << size;
  }
}

// The compressor hands its 64 KB buffer to the target when full, and the
// rest at Finish; nothing before that.
TEST(Compression, WritesThroughA64KBuffer) {
  MemoryStream target;
  CompressStream compressor(target);
  compressor.Write(PatternBytes(4096));
  EXPECT_EQ(target.Size(), 0u);
  compressor.Write(PatternBytes(3 << 20, 7));
  // While input is being written, the target grows only by whole buffers.
  EXPECT_EQ(target.Size() % CompressStream::kBufferSize, 0u);
  EXPECT_GT(target.Size(), 0u);
  compressor.Finish();
  EXPECT_NE(target.Size() % CompressStream::kBufferSize, 0u);  // the rest came at Finish
}

TEST(Compression, ByteByByteReadsMatch) {
  std::string original = PatternBytes(5000);
  MemoryStream source(CompressBytes(original));
  DecompressStream decompressor(source);
  std::string out;
  char c;
  while (decompressor.Read(&c, 1) == 1) out.push_back(c);
  EXPECT_EQ(out, original);
}

TEST(Compression, TruncatedStreamFailsAtEveryCut) {
  std::string compressed = CompressBytes(PatternBytes(20000));
  // The step gives about 38 evenly spaced cuts starting from zero bytes; a cut missing only the
  // last byte may be skipped by the step, so it is checked separately after the loop.
  for (size_t cut = 0; cut < compressed.size(); cut += compressed.size() / 37 + 1) {
    EXPECT_THROW(DecompressBytes(compressed.substr(0, cut)), ECompressionError) << cut;
  }
  EXPECT_THROW(DecompressBytes(compressed.substr(0, compressed.size() - 1)), ECompressionError);
}

TEST(Compression, CorruptDataIsAClearError) {
  std::string compressed = CompressBytes(PatternBytes(20000));
  struct Case {
    const char* name;
    size_t at;
  } cases[] = {{"header", 1}, {"body", 40}, {"adler trailer", compressed.size() - 2}};
  for (const auto& c : cases) {
    std::string bad = compressed;
    bad[c.at] = static_cast<char>(bad[c.at] ^ 0x55);
    try {
      DecompressBytes(bad);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ECompressionError& error) {
      EXPECT_NE(std::string(error.what()).find("压缩数据已损坏"), std::string::npos) << c.name;
    }
  }
}

TEST(Compression, OutputBeyondTheLimitIsRefused) {
  std::string compressed = CompressBytes(std::string(1 << 20, 'x'));  // about 1000:1
  EXPECT_EQ(DecompressBytes(compressed, 1 << 20).size(), 1u << 20);
  // The limit is inclusive: exactly 1 MiB of output passes, and a limit one byte lower is refused.
  EXPECT_THROW(DecompressBytes(compressed, (1 << 20) - 1), ECompressionError);
}

TEST(Compression, BytesAfterTheStreamAreLeftAlone) {
  std::string original = PatternBytes(1000);
  // Decompression stops at the end of the zlib stream and ignores the bytes appended after it.
  EXPECT_EQ(DecompressBytes(CompressBytes(original) + "trailing"), original);
}

}  // namespace
}  // namespace vornak
