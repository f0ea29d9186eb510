// Whole objects in the file containers: the object writer and reader put on
// the byte-level containers of file_containers.h.
#include "persist/containers/rv_filer.h"

#include "persist/containers/compound_file.h"
#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"
#include "persist/containers/file_containers.h"
#include "persist/object/loading.h"
#include "persist/stream/object_text.h"
#include "persist/containers/progress.h"
#include "persist/containers/resources.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"

namespace vornak {
namespace {

// The object stream of obj; the writer is freed (and flushed) on return.
std::string ObjectStreamOf(const TPersistent& obj) {
  std::string bytes;
  TTxWriter writer(bytes);
  writer.WriteObject(obj);
  return bytes;
}

void ReadObjectFrom(std::string_view objectStream, TPersistent& obj) {
  // Declared before the reader, so it is destroyed after it: the flag covers the reader's whole
  // life, also when ReadRoot throws.
  LoadingScope loading;
  TTxReader reader(objectStream);
  reader.ReadRoot(obj);
}

std::unique_ptr<TPersistent> ReadObjectFrom(std::string_view objectStream,
                                            std::vector<std::string>* dropped = nullptr) {
  LoadingScope loading;
  TTxReader reader(objectStream);
  std::unique_ptr<TPersistent> root = reader.ReadRoot();
  // Messages are appended to what the caller's vector already holds, and only after ReadRoot
  // returned, so nothing is added when it throws.
  if (dropped) dropped->insert(dropped->end(), reader.DroppedErrors().begin(), reader.DroppedErrors().end());
  return root;
}

// The rest of a stream, up to the size of the largest file we read.
std::string RestOf(ByteStream& stream) {
  // std::min makes a position past the end count as nothing left, so the unsigned subtraction
  // cannot wrap: size 100 at position 120 gives an empty result.
  if (stream.Size() - std::min(stream.Size(), stream.Position()) > CompoundFile::kMaxFileSize) {
    throw EFileError(container_text::Format(container_text::kFileTooLarge, "text"));
  }
  std::string bytes(static_cast<size_t>(stream.Size() - std::min(stream.Size(), stream.Position())), '\0');
  // Cut down to the count Read returns, in case the stream delivers fewer bytes than Size
  // promised.
  bytes.resize(stream.Read(bytes.data(), bytes.size()));
  return bytes;
}

// The binary of a text read: the bar is attached to it as to the memory
// stream it is read from (Start with its size), and cleared at the end.
template <class Read>
auto ReadTextWithBar(std::string_view text, Read read) {
  std::string binary;
  // The text is converted before the bar is touched, so a parse error throws without starting the
  // bar.
  ObjectTextToBinary(text, binary);
  ProgressObserver* bar = CurrentProgressBar();
  struct Clear {
    ProgressObserver* bar;
    ~Clear() {
      if (bar) bar->Start(0, 0);
    }
  } clear{bar};
  // The bar's maximum is the binary size, not the length of the text.
  if (bar) bar->Start(static_cast<int64_t>(binary.size()), 0);
  // read's result is returned as is; the ReadObjectText overload that fills obj passes a lambda
  // returning 0 so the auto return type has a value.
  return read(std::string_view(binary));
}

}  // namespace

// ---- Compound documents

bool ReadInfo(const std::filesystem::path& fileName, TPersistent& head) {
  // Returns true or throws; there is no false result.
  ReadObjectFrom(ReadCompoundStream(fileName, kInfoStreamName), head);
  return true;
}

bool ReadDocument(const std::filesystem::path& fileName, TPersistent& obj) {
  ReadObjectFrom(ReadCompoundStream(fileName, kDataStreamName), obj);
  return true;
}

void WriteInfo(const std::filesystem::path& fileName, const TPersistent& head) {
  // OpenOrCreate keeps the file's other streams, whereas WriteNewDocument passes NewFile to start
  // a fresh compound file.
  WriteCompoundStream(fileName, kInfoStreamName, ObjectStreamOf(head), CompoundTarget::OpenOrCreate);
}

void WriteNewDocument(const std::filesystem::path& fileName, const TPersistent& obj) {
  WriteCompoundStream(fileName, kDataStreamName, ObjectStreamOf(obj), CompoundTarget::NewFile);
}

void WriteDocument(const std::filesystem::path& fileName, const TPersistent& obj) {
  WriteCompoundStream(fileName, kDataStreamName, ObjectStreamOf(obj), CompoundTarget::OpenOrCreate);
}

// ---- Plain compressed files

void SaveCompressedFile(const std::filesystem::path& fileName, const TPersistent& obj) {
  SaveCompressedBytes(fileName, ObjectStreamOf(obj));
}

void LoadCompressedFile(const std::filesystem::path& fileName, TPersistent& obj) {
  ReadObjectFrom(LoadCompressedBytes(fileName), obj);
}

std::unique_ptr<TPersistent> LoadCompressedFile(const std::filesystem::path& fileName) {
  return ReadObjectFrom(LoadCompressedBytes(fileName));
}

// ---- Text files

void SaveTextFile(const std::filesystem::path& fileName, const TPersistent& obj) {
  SaveTextBytes(fileName, ObjectStreamOf(obj));
}

void LoadTextFile(const std::filesystem::path& fileName, TPersistent& obj) {
  // The file is closed when file leaves scope, also when the text reader throws.
  FileStream file(fileName, FileStream::Mode::Read);
  ReadObjectText(file, obj);
}

std::unique_ptr<TPersistent> LoadTextFile(const std::filesystem::path& fileName) {
  FileStream file(fileName, FileStream::Mode::Read);
  return ReadObjectText(file);
}

// ---- Streams

void WriteObjectText(ByteStream& stream, const TPersistent& obj) {
  std::string text;
  // The object is written to binary first and then converted, so the text form follows the binary
  // writer's output.
  ObjectBinaryToText(ObjectStreamOf(obj), text);
  stream.Write(text);
}

void ReadObjectText(ByteStream& stream, TPersistent& obj) {
  // Reading starts at the stream's current position, so the text may follow data already consumed
  // from the same stream.
  ReadTextWithBar(RestOf(stream), [&](std::string_view binary) {
    ReadObjectFrom(binary, obj);
    return 0;
  });
}

std::unique_ptr<TPersistent> ReadObjectText(ByteStream& stream, std::vector<std::string>* dropped) {
  return ReadTextWithBar(RestOf(stream), [&](std::string_view binary) { return ReadObjectFrom(binary, dropped); });
}

void WriteCompressedObject(ByteStream& stream, const TPersistent& obj) {
  WriteCompressedBytes(stream, ObjectStreamOf(obj));
}

void ReadCompressedObject(ByteStream& stream, TPersistent& obj) {
  // ReadCompressedBytes starts at the stream's current position; its result is read as one object
  // stream.
  ReadObjectFrom(ReadCompressedBytes(stream), obj);
}

std::unique_ptr<TPersistent> ReadCompressedObject(ByteStream& stream, std::vector<std::string>* dropped) {
  return ReadObjectFrom(ReadCompressedBytes(stream), dropped);
}

// ---- Built-in resources

void LoadResourceObject(int id, TPersistent& obj) { ReadObjectFrom(LoadResourceBytes(id), obj); }

// For an unknown id LoadResourceBytes throws before any reader exists, so no object is created.
std::unique_ptr<TPersistent> LoadResourceObject(int id) { return ReadObjectFrom(LoadResourceBytes(id)); }

}  // namespace vornak
