// Reading compound file images.
#include "persist/containers/cfb_reader.h"

#include <algorithm>

#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"

namespace vornak::cfb {
namespace {

// Throws ECompoundFileError with the damaged-file message naming the failing part, and never
// returns.
[[noreturn]] void Damaged(std::string_view what) {
  throw ECompoundFileError(container_text::Format(container_text::kDamagedCompoundFile, what));
}

// The deepest storage nesting that ReadTree accepts. A deeper level makes the file damaged instead
// of growing the tree without bound.
constexpr size_t kMaxStorageDepth = 64;

}  // namespace

ImageReader::ImageReader(std::string image, std::string_view fileName) : image_(std::move(image)) {
  // The order is required. The FAT needs the header's counts and DIFAT, the directory is a FAT
  // chain, and the mini stream is located through the root directory entry.
  ReadHeader(fileName);
  ReadFat();
  ReadDirectory();
  ReadMiniFat();
}

void ImageReader::ReadHeader(std::string_view fileName) {
  auto notCompound = [&] {
    throw ECompoundFileError(container_text::Format(container_text::kNotCompoundFile, fileName));
  };
  // A short image or a wrong signature is reported as "not a compound file" rather than as damage.
  if (image_.size() < kHeaderSize || !std::equal(kSignature.begin(), kSignature.end(), image_.begin(),
                                                  [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); })) {
    notCompound();
  }
  majorVersion_ = GetU16(image_, header::kMajorVersion);
  uint16_t shift = GetU16(image_, header::kSectorShift);
  // Only two pairs are legal: version 3 with 512-byte sectors (shift 9), or version 4 with
  // 4096-byte sectors (shift 12).
  bool sizesOk = (majorVersion_ == 3 && shift == 9) || (majorVersion_ == 4 && shift == 12);
  if (!sizesOk || GetU16(image_, header::kByteOrder) != 0xFFFE ||
      GetU16(image_, header::kMiniSectorShift) != 6 ||
      GetU32(image_, header::kMiniStreamCutoff) != kMiniStreamCutoff) {
    notCompound();
  }
  sectorSize_ = 1u << shift;
  // A version 4 header fills a whole 4096-byte sector, so the image must be at least one sector
  // long.
  if (image_.size() < sectorSize_) Damaged(container_text::kDamageShortHeader);
  // Counts the sectors after the header and rounds up, so a short tail counts as a sector. For
  // example, 512-byte sectors and a 1512-byte image give (1000 + 511) / 512 = 2.
  sectorCount_ = (image_.size() - sectorSize_ + sectorSize_ - 1) / sectorSize_;
  fatSectors_ = GetU32(image_, header::kFatSectors);
  firstDirSector_ = GetU32(image_, header::kFirstDirSector);
  firstMiniFatSector_ = GetU32(image_, header::kFirstMiniFatSector);
  firstDifatSector_ = GetU32(image_, header::kFirstDifatSector);
  difatSectors_ = GetU32(image_, header::kDifatSectors);
  // Bounding both counts by the sectors actually present keeps FatSectorNumbers' work and memory
  // in proportion to the file.
  if (fatSectors_ > sectorCount_ || difatSectors_ > sectorCount_) Damaged(container_text::kDamageSectorCount);
}

std::string_view ImageReader::Sector(uint32_t sector) const {
  // Any number beyond the file is damage, and that includes marks such as ENDOFCHAIN and FREESECT.
  if (sector >= sectorCount_) Damaged(container_text::kDamageSectorNumber);
  size_t at = (static_cast<size_t>(sector) + 1) * sectorSize_;
  // Sector i starts after the header sector, at (i + 1) * sectorSize. The view points into image_.
  return std::string_view(image_).substr(at, sectorSize_);  // the last may be short
}

std::vector<uint32_t> ImageReader::FatSectorNumbers() const {
  std::vector<uint32_t> numbers;
  // The header supplies the first 109 FAT sector numbers at most.
  for (uint32_t i = 0; i < kHeaderDifatCount && numbers.size() < fatSectors_; ++i) {
    numbers.push_back(GetU32(image_, header::kDifat + 4 * i));
  }
  // A DIFAT sector holds sectorSize/4 - 1 numbers followed by a link: 127 numbers for 512-byte
  // sectors, 1023 for 4096-byte ones.
  uint32_t perDifat = sectorSize_ / 4 - 1;
  uint32_t difat = firstDifatSector_;
  for (uint32_t read = 0; numbers.size() < fatSectors_; ++read) {
    // The walk is capped by the header's DIFAT count and by the sectors present, so a looping
    // DIFAT chain ends in an error.
    if (read >= difatSectors_ || read >= sectorCount_) Damaged(container_text::kDamageShortDifat);
    std::string sector(Sector(difat));
    // A short last sector is padded with 0xFF, so its missing numbers read as FREESECT.
    sector.resize(sectorSize_, '\xFF');
    for (uint32_t i = 0; i < perDifat && numbers.size() < fatSectors_; ++i) numbers.push_back(GetU32(sector, 4 * i));
    difat = GetU32(sector, 4 * perDifat);
  }
  return numbers;
}

void ImageReader::ReadFat() {
  std::string bytes = ReadSectors(FatSectorNumbers());
  // Each 512-byte FAT sector gives 128 entries. The FAT sector numbers from the DIFAT were
  // range-checked by Sector while reading.
  fat_.resize(bytes.size() / 4);
  for (size_t i = 0; i < fat_.size(); ++i) fat_[i] = GetU32(bytes, 4 * i);
}

// The sectors of a chain, at most `units` long: a longer chain must loop.
std::vector<uint32_t> ImageReader::Chain(const std::vector<uint32_t>& table, uint32_t start,
                                         uint64_t units) const {
  std::vector<uint32_t> chain;
  for (uint32_t at = start; at != kEndOfChain;) {
    // units bounds both the sector numbers and the chain length. A number at or past it, including
    // any mark other than ENDOFCHAIN, is damage.
    if (at >= table.size() || at >= units) Damaged(container_text::kDamageSectorNumber);
    // Since every number is below units, a chain longer than units must revisit a sector. For
    // example, 3 → 5 → 3 with units 10 stops after 10 steps.
    if (chain.size() >= units) Damaged(container_text::kDamageChainLoops);
    chain.push_back(at);
    at = table[at];
  }
  return chain;
}

std::string ImageReader::ReadSectors(const std::vector<uint32_t>& chain) const {
  std::string bytes;
  bytes.reserve(chain.size() * sectorSize_);
  for (uint32_t sector : chain) {
    std::string_view part = Sector(sector);
    bytes.append(part);
    bytes.append(sectorSize_ - part.size(), '\0');  // a short last sector reads as zeros
  }
  return bytes;
}

std::string ImageReader::ReadChainBytes(uint32_t start, uint64_t size) const {
  // An empty stream reads nothing, so its start sector is never checked.
  if (size == 0) return {};
  std::vector<uint32_t> chain = Chain(fat_, start, sectorCount_);
  // The chain has to cover size, and surplus sectors are dropped. For example, size 1000 with
  // 512-byte sectors keeps 2 sectors (1024 bytes) and then cuts to 1000.
  if (size > static_cast<uint64_t>(chain.size()) * sectorSize_) Damaged(container_text::kDamageStreamSize);
  chain.resize(static_cast<size_t>((size + sectorSize_ - 1) / sectorSize_));
  std::string bytes = ReadSectors(chain);
  bytes.resize(static_cast<size_t>(size));
  return bytes;
}

void ImageReader::ReadDirectory() {
  std::string bytes = ReadSectors(Chain(fat_, firstDirSector_, sectorCount_));
  // A 512-byte sector holds 4 entries, and any trailing bytes short of 128 are ignored.
  size_t count = bytes.size() / kDirEntrySize;
  if (count == 0) Damaged(container_text::kDamageNoDirectory);
  directory_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    directory_.push_back(ParseDirEntry(std::string_view(bytes).substr(i * kDirEntrySize, kDirEntrySize), majorVersion_));
  }
  // Entry 0 must be the root, because ReadMiniFat and ReadTree both start there.
  if (directory_[0].type != EntryType::Root) Damaged(container_text::kDamageNoRoot);
}

void ImageReader::ReadMiniFat() {
  const DirEntryRecord& root = directory_[0];
  // The root's start and size locate the mini stream. For version 3, ParseDirEntry kept only the
  // low 32 bits of the size.
  miniStream_ = ReadChainBytes(root.startSector, root.size);
  // Without a mini stream, miniFat_ stays empty. Any small non-empty stream then fails in Chain,
  // which is given 0 units.
  if (miniStream_.empty()) return;
  std::string bytes = ReadSectors(Chain(fat_, firstMiniFatSector_, sectorCount_));
  miniFat_.resize(bytes.size() / 4);
  for (size_t i = 0; i < miniFat_.size(); ++i) miniFat_[i] = GetU32(bytes, 4 * i);
}

std::string ImageReader::ReadStream(const Entry& stream) const {
  // The choice uses Entry::size as MakeEntry set it, not data. Streams of 4096 bytes or more lie
  // in regular sectors.
  if (stream.size >= kMiniStreamCutoff) return ReadChainBytes(stream.startSector, stream.size);
  if (stream.size == 0) return {};
  // units is the number of whole mini sectors in the mini stream, so each chained mini sector lies
  // fully inside miniStream_ for the append below.
  std::vector<uint32_t> chain = Chain(miniFat_, stream.startSector, miniStream_.size() / kMiniSectorSize);
  if (stream.size > static_cast<uint64_t>(chain.size()) * kMiniSectorSize) Damaged(container_text::kDamageStreamSize);
  std::string bytes;
  for (uint32_t sector : chain) {
    // Stops once enough bytes are in. For example, size 100 takes 2 mini sectors (128 bytes) and
    // the resize cuts it to 100.
    if (bytes.size() >= stream.size) break;
    bytes.append(miniStream_, static_cast<size_t>(sector) * kMiniSectorSize, kMiniSectorSize);
  }
  bytes.resize(static_cast<size_t>(stream.size));
  return bytes;
}

namespace {

std::unique_ptr<Entry> MakeEntry(const DirEntryRecord& record) {
  auto entry = std::make_unique<Entry>();
  entry->name = EntryNameToUtf8(record.name);
  entry->type = record.type;
  entry->clsid = record.clsid;
  entry->stateBits = record.stateBits;
  entry->creationTime = record.creationTime;
  entry->modifiedTime = record.modifiedTime;
  // Only streams carry a location. Storages and the root keep the defaults, and the mini stream's
  // location stays in directory_.
  if (record.type == EntryType::Stream) {
    entry->startSector = record.startSector;
    entry->size = record.size;
  }
  return entry;
}

}  // namespace

// Walks the sibling tree under a storage in order (so children come sorted),
// without recursion; every entry may be reached once only.
void ImageReader::AddChildren(const DirEntryRecord& storage, Entry& into, std::vector<bool>& seen,
                              std::vector<std::pair<uint32_t, Entry*>>& storages) const {
  std::vector<uint32_t> pending;
  // Pushes the entry and each of its left descendants, so the top of pending is always the
  // smallest name not yet emitted. This makes an in-order walk without recursion.
  auto descendLeft = [&](uint32_t id) {
    for (; id != kNoStream; id = directory_[id].left) {
      // The range is checked before seen or directory_ is indexed with id.
      if (id >= directory_.size()) Damaged(container_text::kDamageEntryNowhere);
      // seen is shared across the whole tree. An entry linked twice, whether from two storages or
      // through a cycle, is therefore damage, and each entry is visited at most once.
      if (seen[id]) Damaged(container_text::kDamageEntryLoop);
      const DirEntryRecord& record = directory_[id];
      // Only storages and streams may be children. Unused slots and the root may not.
      if (record.type == EntryType::Empty || record.type == EntryType::Root) {
        Damaged(container_text::kDamageEntryNowhere);
      }
      seen[id] = true;
      pending.push_back(id);
    }
  };
  descendLeft(storage.child);
  while (!pending.empty()) {
    uint32_t id = pending.back();
    pending.pop_back();
    into.children.push_back(MakeEntry(directory_[id]));
    // The pointer stays valid while children grows, because a unique_ptr's target does not move.
    // The storage is filled at the next level.
    if (directory_[id].type == EntryType::Storage) storages.emplace_back(id, into.children.back().get());
    // After a node is emitted, the leftmost path of its right subtree comes next.
    descendLeft(directory_[id].right);
  }
}

std::unique_ptr<Entry> ImageReader::ReadTree() const {
  auto root = MakeEntry(directory_[0]);
  std::vector<bool> seen(directory_.size(), false);
  // Marked up front so that no sibling or child link can lead back to the root.
  seen[0] = true;
  // Storages still to fill, with their nesting depth tracked through levels.
  std::vector<std::pair<uint32_t, Entry*>> level{{0, root.get()}};
  for (size_t depth = 0; !level.empty(); ++depth) {
    // depth counts levels of storages filled, with the root at 0. More than 64 nested levels below
    // the root is damage.
    if (depth > kMaxStorageDepth) Damaged(container_text::kDamageTooDeep);
    std::vector<std::pair<uint32_t, Entry*>> next;
    // Storages found while filling this level go into next and are filled at the following depth.
    for (auto [id, entry] : level) AddChildren(directory_[id], *entry, seen, next);
    level = std::move(next);
  }
  return root;
}

}  // namespace vornak::cfb
