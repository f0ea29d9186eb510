// Object streams in compound documents, plain compressed files and text files.
#include "persist/containers/file_containers.h"

#include <algorithm>
#include <array>

#include "persist/containers/cfb_format.h"
#include "persist/containers/compound_file.h"
#include "persist/containers/compression.h"
#include "persist/stream/object_text.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Clears the bar when a load ends, however it ends.
class ClearBarAtEnd {
 public:
  explicit ClearBarAtEnd(ProgressObserver* bar) : bar_(bar) {}
  ~ClearBarAtEnd() {
    // Start(0, 0) runs whenever the guard is destroyed, both on a normal return and when an
    // exception unwinds.
    if (bar_) bar_->Start(0, 0);
  }
  ClearBarAtEnd(const ClearBarAtEnd&) = delete;
  ClearBarAtEnd& operator=(const ClearBarAtEnd&) = delete;

 private:
  ProgressObserver* bar_;
};

// Reads with the bar on the source and on the decompressor.
std::string ReadCompressedWithBar(ByteStream& source, ProgressObserver* bar) {
  ClearBarAtEnd clear(bar);
  // The source posts to the same bar that ReadCompressedBytes gives the decompressor. If the read
  // throws, the detach below is skipped, but the guards still clear the bar.
  source.AttachProgress(bar);
  std::string bytes = ReadCompressedBytes(source);
  source.AttachProgress(nullptr);
  return bytes;
}

}  // namespace

void WriteCompressedBytes(ByteStream& target, std::string_view objectStream) {
  CompressStream compressor(target);
  compressor.AttachProgress(CurrentProgressBar());
  compressor.Write(objectStream);
  compressor.Finish();
}

std::string ReadCompressedBytes(ByteStream& source) {
  ProgressObserver* bar = CurrentProgressBar();
  ClearBarAtEnd clear(bar);
  // The default 256 MiB output limit applies.
  DecompressStream decompressor(source);
  decompressor.AttachProgress(bar);
  return decompressor.ReadAll();
}

std::string ReadCompoundStream(const std::filesystem::path& path, std::string_view streamName) {
  // The whole file is read into memory; OpenStream then reads the named stream's data from it.
  auto file = CompoundFile::Open(path, CompoundFile::Mode::ReadOnly);
  auto stream = file->OpenStream(streamName);
  return ReadCompressedWithBar(*stream, CurrentProgressBar());
}

void WriteCompoundStream(const std::filesystem::path& path, std::string_view streamName,
                         std::string_view objectStream, CompoundTarget target) {
  // OpenOrCreate falls back to Create when the path is missing. NewFile always starts from an
  // empty root, so the old file's other streams are gone after the commit.
  bool create = target == CompoundTarget::NewFile || !std::filesystem::exists(path);
  auto file = create ? CompoundFile::Create(path) : CompoundFile::Open(path, CompoundFile::Mode::ReadWrite);
  // A stream of the same name is replaced; other top-level entries of an opened file are kept.
  auto stream = file->CreateStream(streamName);
  WriteCompressedBytes(*stream, objectStream);
  // The stream's Commit does nothing; only the file's Commit writes to disk.
  stream->Commit();
  file->Commit();
}

void SaveCompressedBytes(const std::filesystem::path& path, std::string_view objectStream) {
  MemoryStream buffer;
  // The compressed bytes are built in memory first, so a compression failure never touches the
  // file.
  WriteCompressedBytes(buffer, objectStream);
  WriteFileAtomically(path, buffer.Bytes());
}

std::string LoadCompressedBytes(const std::filesystem::path& path) {
  FileStream file(path, FileStream::Mode::Read);
  return ReadCompressedWithBar(file, CurrentProgressBar());
}

void SaveTextBytes(const std::filesystem::path& path, std::string_view objectStream) {
  std::string text;
  // The conversion to text finishes before any write, so a conversion failure leaves the old file
  // intact.
  ObjectBinaryToText(objectStream, text);
  WriteFileAtomically(path, text);
}

std::string LoadTextBytes(const std::filesystem::path& path) {
  std::string binary;
  // The text file is limited to kMaxFileSize, the same limit compound files have.
  ObjectTextToBinary(ReadWholeFile(path, CompoundFile::kMaxFileSize), binary);
  return binary;
}

ContainerKind ContainerKindOfName(const std::filesystem::path& path) {
  struct Rule {
    std::string_view extension;
    ContainerKind kind;
  };
  static constexpr std::array kRules = {
      Rule{".GJW", ContainerKind::Compound},   Rule{".GXW", ContainerKind::Compound},
      Rule{".PJK", ContainerKind::Compound},   Rule{".~JW", ContainerKind::Compound},
      Rule{".~XW", ContainerKind::Compound},   Rule{".$$$", ContainerKind::Compound},
      Rule{".txt", ContainerKind::Text},       Rule{".GJK", ContainerKind::Compressed},
      Rule{".MBK", ContainerKind::Compressed}, Rule{".Gdf", ContainerKind::Compressed},
      Rule{".bin", ContainerKind::Compressed}, Rule{".sys", ContainerKind::Compressed},
  };
  // extension() keeps the leading dot, and a name without an extension yields "", which matches no
  // rule and gives Unknown.
  std::string extension = path.extension().string();
  for (const auto& rule : kRules) {
    if (SameText(extension, rule.extension)) return rule.kind;
  }
  return ContainerKind::Unknown;
}

ContentKind ContentKindOfBytes(std::string_view head) {
  auto starts = [&](std::string_view prefix) { return head.substr(0, prefix.size()) == prefix; };
  std::string_view signature(reinterpret_cast<const char*>(cfb::kSignature.data()), cfb::kSignature.size());
  // The order matters: the compound signature comes first, then zlib's 78 01, then an object
  // stream. Anything else falls through to text.
  if (starts(signature)) return ContentKind::Compound;
  // Only the level 1 header 78 01 matches, which is the header WriteCompressedBytes writes.
  if (starts("\x78\x01")) return ContentKind::Compressed;
  if (LooksLikeObjectStream(head)) return ContentKind::ObjectStream;
  return ContentKind::Text;
}

}  // namespace vornak
