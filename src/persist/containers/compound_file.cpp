// Compound files: opening, streams, committing.
#include "persist/containers/compound_file.h"

#include <algorithm>
#include <cstring>

#include "persist/containers/cfb_directory.h"
#include "persist/containers/cfb_entry.h"
#include "persist/containers/cfb_reader.h"
#include "persist/containers/cfb_writer.h"
#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"

namespace vornak {

using container_text::Format;

// Every file starts with an empty root entry named "Root Entry". Create keeps it, while Open and
// FromImage replace it with the tree the reader builds.
CompoundFile::CompoundFile(std::filesystem::path path, Mode mode)
    : path_(std::move(path)), mode_(mode), root_(std::make_unique<cfb::Entry>()) {
  root_->type = cfb::EntryType::Root;
  root_->name = "Root Entry";
}

CompoundFile::~CompoundFile() = default;

std::unique_ptr<CompoundFile> CompoundFile::Create(const std::filesystem::path& path) {
  return std::unique_ptr<CompoundFile>(new CompoundFile(path, Mode::ReadWrite));
}

std::unique_ptr<CompoundFile> CompoundFile::Open(const std::filesystem::path& path, Mode mode) {
  std::unique_ptr<CompoundFile> file(new CompoundFile(path, mode));
  // The whole file is read into memory with kMaxFileSize (1 GiB) as the limit. The reader is kept
  // in reader_ so that streams whose data is still unset can be read later, on first use.
  file->reader_ = std::make_unique<cfb::ImageReader>(ReadWholeFile(path, kMaxFileSize), path.string());
  file->root_ = file->reader_->ReadTree();
  return file;
}

std::unique_ptr<CompoundFile> CompoundFile::FromImage(std::string image, std::string_view name) {
  std::unique_ptr<CompoundFile> file(new CompoundFile(std::string(name), Mode::ReadOnly));
  file->reader_ = std::make_unique<cfb::ImageReader>(std::move(image), name);
  file->root_ = file->reader_->ReadTree();
  return file;
}

// Only the root's direct children are searched. Names are compared in their UTF-16 form with
// CompareEntryNames, not byte by byte. A storage of that name is returned too, so callers check
// the type.
cfb::Entry* CompoundFile::FindStream(std::string_view name) const {
  std::u16string wanted = cfb::EntryNameToUtf16(name);
  for (const auto& child : root_->children) {
    if (cfb::CompareEntryNames(cfb::EntryNameToUtf16(child->name), wanted) == 0) return child.get();
  }
  return nullptr;
}

bool CompoundFile::HasStream(std::string_view name) const {
  cfb::Entry* entry = FindStream(name);
  return entry && entry->type == cfb::EntryType::Stream;
}

std::unique_ptr<CompoundStream> CompoundFile::CreateStream(std::string_view name) {
  if (mode_ != Mode::ReadWrite) throw ECompoundFileError(Format(container_text::kCompoundIsReadOnly, path_.string()));
  // NewEntryName's result is discarded; the call is made so that an invalid name throws before the
  // tree is touched.
  cfb::NewEntryName(name);  // checks it
  cfb::Entry* entry = FindStream(name);
  if (!entry) {
    root_->children.push_back(std::make_unique<cfb::Entry>());
    entry = root_->children.back().get();
    entry->name = std::string(name);
  }
  // Replacing a storage of that name drops everything under it.
  entry->type = cfb::EntryType::Stream;
  // Clearing the children and setting the data to an empty string makes the entry an already
  // loaded empty stream. OpenStream and LoadAllStreams then never ask the reader for its old
  // bytes.
  entry->children.clear();
  entry->data = std::string();
  // The stream holds a reference to the entry. Each entry sits in a unique_ptr, so it stays put as
  // siblings are appended, but the file must outlive the stream.
  return std::make_unique<CompoundStream>(*entry, true);
}

std::unique_ptr<CompoundStream> CompoundFile::OpenStream(std::string_view name) {
  cfb::Entry* entry = FindStream(name);
  if (!entry || entry->type != cfb::EntryType::Stream) {
    throw ECompoundFileError(Format(container_text::kStreamNotFound, name));
  }
  // Data is read on the first open and kept in the entry, so reopening does not read again. An
  // unset entry only exists while reader_ does: Create never reads, and Image loads everything
  // before dropping the reader.
  if (!entry->data) entry->data = reader_->ReadStream(*entry);
  return std::make_unique<CompoundStream>(*entry, false);
}

std::vector<CompoundStreamInfo> CompoundFile::ListStreams() const {
  std::vector<CompoundStreamInfo> list;
  // An explicit stack of (storage, path prefix) pairs replaces recursion. For example, a root
  // holding stream "Data" and storage "S" with stream "X" lists "Data", then "S/X", because a
  // storage's streams are listed when it is popped.
  std::vector<std::pair<const cfb::Entry*, std::string>> pending{{root_.get(), ""}};
  while (!pending.empty()) {
    auto [storage, prefix] = pending.back();
    pending.pop_back();
    // Reverse, so that the first child is taken from the stack first.
    for (auto it = storage->children.rbegin(); it != storage->children.rend(); ++it) {
      const cfb::Entry& child = **it;
      if (child.IsStorage()) pending.emplace_back(&child, prefix + child.name + "/");
    }
    for (const auto& child : storage->children) {
      if (!child->IsStorage()) list.push_back({prefix + child->name, child->StreamSize()});
    }
  }
  return list;
}

// Recurses through storages, reading every stream whose data is still unset, so the whole tree is
// in memory before the reader is dropped.
void CompoundFile::LoadAllStreams(cfb::Entry& storage) {
  for (auto& child : storage.children) {
    if (child->IsStorage()) {
      LoadAllStreams(*child);
    } else if (!child->data) {
      child->data = reader_->ReadStream(*child);
    }
  }
}

std::string CompoundFile::Image() {
  // Once everything is loaded the reader is freed, and later calls skip both the load and this
  // branch.
  if (reader_) {
    LoadAllStreams(*root_);
    reader_.reset();
  }
  return cfb::WriteImage(*root_);
}

void CompoundFile::Commit() {
  if (mode_ != Mode::ReadWrite) throw ECompoundFileError(Format(container_text::kCompoundIsReadOnly, path_.string()));
  // The whole image is built before anything is written, so a throw from WriteImage leaves the
  // disk file untouched.
  WriteFileAtomically(path_, Image());
}

// ---- CompoundStream

CompoundStream::CompoundStream(cfb::Entry& entry, bool writable) : entry_(entry), writable_(writable) {}

// Size dereferences data unchecked; CreateStream and OpenStream both set it before constructing a
// stream.
uint64_t CompoundStream::Size() const { return entry_.data->size(); }

void CompoundStream::SetSize(uint64_t size) {
  if (!writable_) throw ECompoundFileError(Format(container_text::kStreamIsReadOnly, entry_.name));
  if (size > CompoundFile::kMaxFileSize) throw ECompoundFileError(Format(container_text::kStreamTooLarge, entry_.name));
  // Growing fills the new bytes with '\0'. The position is left alone and may now lie past the
  // end, where DoRead returns 0.
  entry_.data->resize(static_cast<size_t>(size));
}

size_t CompoundStream::DoRead(void* buffer, size_t count) {
  const std::string& data = *entry_.data;
  // A position at or past the end, reachable through Seek or SetSize, reads nothing instead of
  // failing.
  if (position_ >= data.size()) return 0;
  size_t got = std::min<uint64_t>(count, data.size() - position_);
  std::memcpy(buffer, data.data() + position_, got);
  position_ += got;
  return got;
}

void CompoundStream::DoWrite(const void* bytes, size_t count) {
  if (!writable_) throw ECompoundFileError(Format(container_text::kStreamIsReadOnly, entry_.name));
  // The limit is checked against the end of the write. For example, position 2^30 − 10 with count
  // 20 throws before the data changes.
  if (position_ + count > CompoundFile::kMaxFileSize) {
    throw ECompoundFileError(Format(container_text::kStreamTooLarge, entry_.name));
  }
  std::string& data = *entry_.data;
  // A write that starts past the end grows the data, and the gap between the old end and the
  // position is filled with '\0'.
  if (position_ + count > data.size()) data.resize(static_cast<size_t>(position_ + count));
  std::memcpy(data.data() + position_, bytes, count);
  position_ += count;
}

}  // namespace vornak
