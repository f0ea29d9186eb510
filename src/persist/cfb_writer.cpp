// Writing compound file images.
#include "persist/cfb_writer.h"

#include <algorithm>

#include "persist/cfb_directory.h"
#include "persist/container_errors.h"
#include "persist/container_text.h"

namespace vornak::cfb {
namespace {

// 512-byte sectors match the shift of 9 written into the header. Each FAT or mini FAT sector holds
// 128 four-byte entries; a DIFAT sector holds 127, since its last slot links to the next.
constexpr uint32_t kSectorSize = 512;
constexpr uint32_t kEntriesPerSector = kSectorSize / 4;    // FAT and mini FAT
constexpr uint32_t kDifatPerSector = kSectorSize / 4 - 1;  // the last one links on
// Streams above 2^31-1 bytes are refused before layout.
constexpr uint64_t kMaxStreamSize = (uint64_t{1} << 31) - 1;

// Rounds up: CeilDiv(513, 512) is 2 and CeilDiv(0, 512) is 0, so empty parts take no sectors.
uint64_t CeilDiv(uint64_t a, uint64_t b) { return (a + b - 1) / b; }

// Directory records in breadth-first order, siblings sorted, plus the
// stream each stream record takes its data from.
struct FlatDirectory {
  std::vector<DirEntryRecord> records;
  std::vector<const Entry*> entries;  // parallel to records
};

// Links records[ids[lo..hi)] (sorted) as a balanced tree; returns its root.
// Nodes on the deepest level are red and all others black: every path then
// passes the same number of black nodes and no red node has a red child.
uint32_t LinkBalanced(std::vector<DirEntryRecord>& records, const std::vector<uint32_t>& ids, size_t lo,
                      size_t hi, int depth, int redDepth) {
  // The middle id becomes the root and each half recurses one level deeper. With four sorted ids,
  // id 2 is the root, ids 1 and 3 are at depth 1 and id 0 at depth 2; FloorLog2(4) is 2, so only
  // id 0 is red and every path meets two black nodes.
  if (lo >= hi) return kNoStream;
  size_t mid = lo + (hi - lo) / 2;
  DirEntryRecord& node = records[ids[mid]];
  node.color = depth == redDepth ? EntryColor::Red : EntryColor::Black;
  uint32_t left = LinkBalanced(records, ids, lo, mid, depth + 1, redDepth);
  uint32_t right = LinkBalanced(records, ids, mid + 1, hi, depth + 1, redDepth);
  records[ids[mid]].left = left;
  records[ids[mid]].right = right;
  return ids[mid];
}

// Counts right shifts until n is zero: FloorLog2(1) is 0, FloorLog2(5) is 2, FloorLog2(0) is 0.
int FloorLog2(size_t n) {
  int log = 0;
  while (n >>= 1) ++log;
  return log;
}

// Names longer than 31 UTF-16 units are refused. Storages start at sector 0; streams start at end
// of chain until the layout places them.
DirEntryRecord RecordOf(const Entry& entry) {
  DirEntryRecord record;
  record.name = entry.type == EntryType::Root ? u"Root Entry" : EntryNameToUtf16(entry.name);
  if (record.name.size() > 31) {
    throw ECompoundFileError(container_text::Format(container_text::kInvalidStreamName, entry.name));
  }
  record.type = entry.type;
  record.clsid = entry.clsid;
  record.stateBits = entry.stateBits;
  record.creationTime = entry.creationTime;
  record.modifiedTime = entry.modifiedTime;
  record.startSector = entry.IsStorage() ? 0 : kEndOfChain;
  return record;
}

// flat.entries doubles as a breadth-first queue: each storage's children are appended after every
// entry already queued. Their ids are sorted by CompareEntryNames, and any two neighbours that
// compare equal raise a duplicate name error.
FlatDirectory Flatten(const Entry& root) {
  FlatDirectory flat;
  flat.records.push_back(RecordOf(root));
  flat.entries.push_back(&root);
  for (size_t at = 0; at < flat.entries.size(); ++at) {
    const Entry& storage = *flat.entries[at];
    if (!storage.IsStorage() || storage.children.empty()) continue;
    std::vector<uint32_t> ids;
    for (const auto& child : storage.children) {
      ids.push_back(static_cast<uint32_t>(flat.records.size()));
      flat.records.push_back(RecordOf(*child));
      flat.entries.push_back(child.get());
    }
    std::sort(ids.begin(), ids.end(), [&](uint32_t a, uint32_t b) {
      return CompareEntryNames(flat.records[a].name, flat.records[b].name) < 0;
    });
    for (size_t i = 1; i < ids.size(); ++i) {
      if (CompareEntryNames(flat.records[ids[i - 1]].name, flat.records[ids[i]].name) == 0) {
        throw ECompoundFileError(container_text::Format(container_text::kDuplicateStreamName,
                                                             EntryNameToUtf8(flat.records[ids[i]].name)));
      }
    }
    int height = FloorLog2(ids.size());
    // A single child gets -1 as redDepth, so no node is red and that child stays black.
    flat.records[at].child = LinkBalanced(flat.records, ids, 0, ids.size(), 0, height > 0 ? height : -1);
  }
  return flat;
}

// Sector allocation: appends chains to the FAT as the image is laid out.
class Layout {
 public:
  // Allocation starts after the FAT and DIFAT sectors and hands out consecutive sectors: with
  // next_ at 2, Allocate(3) sets fat[2]=3, fat[3]=4 and fat[4]=end of chain, returns 2 and leaves
  // next_ at 5. A request for zero sectors returns end of chain and writes nothing.
  explicit Layout(uint32_t firstFree) : next_(firstFree) {}
  uint32_t Allocate(uint64_t sectors, std::vector<uint32_t>& fat) {
    if (sectors == 0) return kEndOfChain;
    uint32_t first = next_;
    for (uint64_t i = 0; i < sectors; ++i, ++next_) fat[next_] = i + 1 < sectors ? next_ + 1 : kEndOfChain;
    return first;
  }
  uint32_t Next() const { return next_; }

 private:
  uint32_t next_;
};

// Sector n begins at byte (n+1)*512 because the header fills the first 512 bytes; sector 0 starts
// at byte 512.
void PutSectors(std::string& image, uint32_t first, std::string_view bytes) {
  if (!bytes.empty()) image.replace((static_cast<size_t>(first) + 1) * kSectorSize, bytes.size(), bytes);
}

}  // namespace

std::string WriteImage(const Entry& root) {
  FlatDirectory flat = Flatten(root);

  // Streams under the cut-off go to the mini stream, 64 bytes a mini sector.
  std::string miniStream;
  std::vector<uint32_t> miniFat;
  std::vector<size_t> regular;  // record numbers of streams in sectors of their own
  uint64_t regularSectors = 0;
  // Only stream records get a size. An empty stream keeps end of chain as its start and takes no
  // space.
  for (size_t i = 0; i < flat.records.size(); ++i) {
    const Entry& entry = *flat.entries[i];
    if (entry.type != EntryType::Stream) continue;
    const std::string& data = *entry.data;
    if (data.size() > kMaxStreamSize) {
      throw ECompoundFileError(container_text::Format(container_text::kStreamTooLarge, entry.name));
    }
    flat.records[i].size = data.size();
    if (data.empty()) continue;
    // Regular streams are only counted here; their sectors are allocated once the FAT size is
    // known.
    if (data.size() >= kMiniStreamCutoff) {
      regular.push_back(i);
      regularSectors += CeilDiv(data.size(), kSectorSize);
      continue;
    }
    // A 100-byte stream takes two 64-byte mini sectors chained first to first+1. Padding the mini
    // stream to whole mini sectors makes the next stream start on a boundary.
    auto first = static_cast<uint32_t>(miniFat.size());
    auto count = static_cast<uint32_t>(CeilDiv(data.size(), kMiniSectorSize));
    for (uint32_t k = 0; k < count; ++k) miniFat.push_back(k + 1 < count ? first + k + 1 : kEndOfChain);
    flat.records[i].startSector = first;
    miniStream.append(data);
    miniStream.resize(miniFat.size() * kMiniSectorSize, '\0');
  }

  uint64_t dirSectors = CeilDiv(flat.records.size(), kSectorSize / kDirEntrySize);
  uint64_t miniFatSectors = CeilDiv(miniFat.size(), kEntriesPerSector);
  uint64_t miniStreamSectors = CeilDiv(miniStream.size(), kSectorSize);
  uint64_t dataSectors = dirSectors + miniFatSectors + miniStreamSectors + regularSectors;
  uint64_t fatSectors = 0, difatSectors = 0;
  // Repeats until stable. With 200 data sectors, the first pass gives 2 FAT sectors; the second
  // gives CeilDiv(202, 128) = 2 again, so the loop stops.
  for (;;) {  // the FAT must also map its own sectors and the DIFAT's
    uint64_t fat = CeilDiv(dataSectors + fatSectors + difatSectors, kEntriesPerSector);
    uint64_t difat = fat > kHeaderDifatCount ? CeilDiv(fat - kHeaderDifatCount, kDifatPerSector) : 0;
    if (fat == fatSectors && difat == difatSectors) break;
    fatSectors = fat;
    difatSectors = difat;
  }
  uint64_t totalSectors = dataSectors + fatSectors + difatSectors;
  if (totalSectors > kMaxRegularSector) {
    throw ECompoundFileError(container_text::Format(container_text::kStreamTooLarge, root.name));
  }

  // Sector order: FAT, then DIFAT, directory, mini FAT, mini stream and regular streams. The FAT's
  // own and the DIFAT's sectors are marked in it; every other unused entry stays kFreeSector.
  std::vector<uint32_t> fat(fatSectors * kEntriesPerSector, kFreeSector);
  for (uint32_t s = 0; s < fatSectors; ++s) fat[s] = kFatSector;
  for (uint32_t s = 0; s < difatSectors; ++s) fat[fatSectors + s] = kDifatSector;
  Layout layout(static_cast<uint32_t>(fatSectors + difatSectors));
  uint32_t dirStart = layout.Allocate(dirSectors, fat);
  uint32_t miniFatStart = layout.Allocate(miniFatSectors, fat);
  uint32_t miniStreamStart = layout.Allocate(miniStreamSectors, fat);
  // The root record carries the mini stream's start and size.
  flat.records[0].startSector = miniStream.empty() ? kEndOfChain : miniStreamStart;
  flat.records[0].size = miniStream.size();
  for (size_t i : regular) {
    flat.records[i].startSector = layout.Allocate(CeilDiv(flat.records[i].size, kSectorSize), fat);
  }

  std::string image((totalSectors + 1) * kSectorSize, '\0');
  // Header.
  std::copy(kSignature.begin(), kSignature.end(), image.begin());
  PutU16(image, header::kMinorVersion, 0x003E);
  PutU16(image, header::kMajorVersion, 3);
  PutU16(image, header::kByteOrder, 0xFFFE);
  PutU16(image, header::kSectorShift, 9);
  PutU16(image, header::kMiniSectorShift, 6);
  PutU32(image, header::kFatSectors, static_cast<uint32_t>(fatSectors));
  PutU32(image, header::kFirstDirSector, dirStart);
  PutU32(image, header::kMiniStreamCutoff, kMiniStreamCutoff);
  PutU32(image, header::kFirstMiniFatSector, miniFatStart);
  PutU32(image, header::kMiniFatSectors, static_cast<uint32_t>(miniFatSectors));
  // The DIFAT sectors directly follow the FAT sectors, so the first one is sector fatSectors.
  PutU32(image, header::kFirstDifatSector, difatSectors ? static_cast<uint32_t>(fatSectors) : kEndOfChain);
  PutU32(image, header::kDifatSectors, static_cast<uint32_t>(difatSectors));
  // FAT sectors are sectors 0 onward, so the header lists their own numbers.
  for (uint32_t i = 0; i < kHeaderDifatCount; ++i) {
    PutU32(image, header::kDifat + 4 * i, i < fatSectors ? i : kFreeSector);
  }
  // DIFAT sectors: FAT sector numbers from 109 on, each sector linking the next.
  for (uint32_t d = 0; d < difatSectors; ++d) {
    std::string sector(kSectorSize, '\xFF');
    for (uint32_t k = 0; k < kDifatPerSector; ++k) {
      uint64_t fatIndex = kHeaderDifatCount + uint64_t{d} * kDifatPerSector + k;
      if (fatIndex < fatSectors) PutU32(sector, 4 * k, static_cast<uint32_t>(fatIndex));
    }
    // The last slot chains to the next DIFAT sector, or ends the chain on the last one; unused
    // slots keep their all-ones bytes.
    PutU32(sector, 4 * kDifatPerSector, d + 1 < difatSectors ? static_cast<uint32_t>(fatSectors + d + 1) : kEndOfChain);
    PutSectors(image, static_cast<uint32_t>(fatSectors + d), sector);
  }
  // FAT, directory, mini FAT, mini stream, streams.
  std::string fatBytes(fat.size() * 4, '\0');
  for (size_t i = 0; i < fat.size(); ++i) PutU32(fatBytes, 4 * i, fat[i]);
  // The FAT sectors are contiguous from 0, so one call writes the whole table: fatSectors*128
  // entries of 4 bytes each fill exactly fatSectors sectors.
  PutSectors(image, 0, fatBytes);
  std::string dirBytes(dirSectors * kSectorSize, '\0');
  for (size_t i = 0; i < dirBytes.size() / kDirEntrySize; ++i) {
    // Empty records fill the rest of the last directory sector.
    SerializeDirEntry(i < flat.records.size() ? flat.records[i] : DirEntryRecord{}, dirBytes, i * kDirEntrySize);
  }
  PutSectors(image, dirStart, dirBytes);
  // Entries past the mini FAT's end stay all-ones bytes.
  std::string miniFatBytes(miniFatSectors * kSectorSize, '\xFF');
  for (size_t i = 0; i < miniFat.size(); ++i) PutU32(miniFatBytes, 4 * i, miniFat[i]);
  PutSectors(image, miniFatStart, miniFatBytes);
  PutSectors(image, miniStreamStart, miniStream);
  // Each regular stream is copied into its contiguous sectors; the rest of its last sector stays
  // zero.
  for (size_t i : regular) PutSectors(image, flat.records[i].startSector, *flat.entries[i]->data);
  return image;
}

}  // namespace vornak::cfb
