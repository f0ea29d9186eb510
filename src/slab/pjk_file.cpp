// Reading and writing slab files.
#include "slab/pjk_file.h"

#include <memory>

#include "persist/containers/byte_stream.h"
#include "persist/containers/compound_file.h"
#include "persist/containers/file_containers.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/tx_writer.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "project/file_layer.h"
#include "slab/gcl_figures_doc.h"
#include "slab/slab_texts.h"

namespace vornak {

// Serializes the document to an object stream, compresses it into the kDataStreamName stream of a
// compound file built in memory, and returns that file's image.
std::string SlabFileBytes(const TCustomGclFiguresDoc& doc) {
  std::string objectStream;
  TTxWriter(objectStream).WriteObject(doc);
  auto compound = CompoundFile::Create({});  // in memory: only its image is taken
  WriteCompressedBytes(*compound->CreateStream(kDataStreamName), objectStream);
  return compound->Image();
}

std::vector<std::string> ReadSlabFileBytes(std::string_view bytes, const std::string& name,
                                           TCustomGclFiguresDoc& doc) {
  std::vector<std::string> dropped;
  std::unique_ptr<TPersistent> root;
  // Any Error from opening the image or decoding the stream is rethrown with the file name inside
  // the unreadable-file message.
  try {
    auto compound = CompoundFile::FromImage(std::string(bytes), name);
    root = ReadCompressedObject(*compound->OpenStream(kDataStreamName), &dropped);
  } catch (const Error& e) {
    throw Error(Format(slab_texts::kSlabFileUnreadable, {name, std::string(e.what())}));
  }
  auto* read = dynamic_cast<TCustomGclFiguresDoc*>(root.get());
  // A readable file whose root is of another class is refused, with that class name inside the
  // same message.
  if (!read) {
    std::string found = Format(slab_texts::kNotASlabFile, {root->ClassName()});
    throw Error(Format(slab_texts::kSlabFileUnreadable, {name, found}));
  }
  // doc is touched only here, after the whole read succeeded, so any earlier throw leaves it as it
  // was.
  doc.SetSheet(read->Sheet());
  return dropped;
}

std::vector<std::string> ReadSlabFile(FileLayer& files, const std::filesystem::path& path,
                                      TCustomGclFiguresDoc& doc) {
  std::string bytes;
  try {
    bytes = files.ReadFile(path);
  } catch (const Error& e) {
    // A failure to read the bytes is reported with the same message as a bad file, naming the
    // path.
    throw Error(Format(slab_texts::kSlabFileUnreadable, {path.string(), std::string(e.what())}));
  }
  return ReadSlabFileBytes(bytes, path.string(), doc);
}

void WriteSlabFile(FileLayer& files, const std::filesystem::path& path, const TCustomGclFiguresDoc& doc) {
  // The complete byte image is built before the file layer is asked to replace the file.
  ReplaceFile(files, path, SlabFileBytes(doc));
}

}  // namespace vornak
