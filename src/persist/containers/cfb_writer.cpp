// Writing compound file images.
#include "persist/containers/cfb_writer.h"

#include <algorithm>

#include "persist/containers/cfb_directory.h"
#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"

namespace vornak::cfb {
namespace {

// Always writes version 3 with 512-byte sectors, matching what PutHeader stores.
constexpr uint32_t kSectorSize = 512;
// 128 four-byte entries fit in each FAT or mini FAT sector.
constexpr uint32_t kEntriesPerSector = kSectorSize / 4;    // FAT and mini FAT
constexpr uint32_t kDifatPerSector = kSectorSize / 4 - 1;  // the last one links on
// PlanStreams rejects any stream longer than this with kStreamTooLarge.
constexpr uint64_t kMaxStreamSize = (uint64_t{1} << 31) - 1;

// Rounds up: CeilDiv(1000, 512) = 2 and CeilDiv(0, 512) = 0.
uint64_t CeilDiv(uint64_t a, uint64_t b) { return (a + b - 1) / b; }

// Directory records in breadth-first order, siblings sorted, plus the
// stream each stream record takes its data from.
struct FlatDirectory {
  std::vector<DirEntryRecord> records;
  // entries[i] points into the caller's tree at the Entry that records[i] was made from, so that
  // tree must outlive the FlatDirectory.
  std::vector<const Entry*> entries;  // parallel to records
};

// Links records[ids[lo..hi)] (sorted) as a balanced tree; returns its root.
// Nodes on the deepest level are red and all others black: every path then
// passes the same number of black nodes and no red node has a red child.
uint32_t LinkBalanced(std::vector<DirEntryRecord>& records, const std::vector<uint32_t>& ids, size_t lo,
                      size_t hi, int depth, int redDepth) {
  // An empty range becomes a NOSTREAM link.
  if (lo >= hi) return kNoStream;
  // Taking the middle element as the subtree root keeps subtree heights within one of each other.
  // For example, 4 ids give index 2 as root, index 1 on the left with 0 below it, and 3 on the
  // right.
  size_t mid = lo + (hi - lo) / 2;
  DirEntryRecord& node = records[ids[mid]];
  node.color = depth == redDepth ? EntryColor::Red : EntryColor::Black;
  uint32_t left = LinkBalanced(records, ids, lo, mid, depth + 1, redDepth);
  uint32_t right = LinkBalanced(records, ids, mid + 1, hi, depth + 1, redDepth);
  // Both links are set only after the recursive calls have returned the roots of their subtrees.
  records[ids[mid]].left = left;
  records[ids[mid]].right = right;
  return ids[mid];
}

// Gives the position of the highest set bit: 1 → 0, 5 → 2, 8 → 3. Both 0 and 1 give 0.
int FloorLog2(size_t n) {
  int log = 0;
  while (n >>= 1) ++log;
  return log;
}

DirEntryRecord RecordOf(const Entry& entry) {
  DirEntryRecord record;
  // The root is always named "Root Entry", whatever name its Entry holds.
  record.name = entry.type == EntryType::Root ? u"Root Entry" : EntryNameToUtf16(entry.name);
  // The limit is 31 UTF-16 units, so the name plus its terminator fits the 64-byte name area.
  if (record.name.size() > 31) {
    throw ECompoundFileError(container_text::Format(container_text::kInvalidStreamName, entry.name));
  }
  record.type = entry.type;
  record.clsid = entry.clsid;
  record.stateBits = entry.stateBits;
  record.creationTime = entry.creationTime;
  record.modifiedTime = entry.modifiedTime;
  // Storages and the root get 0 and streams get ENDOFCHAIN. PlanStreams and WriteImage overwrite
  // the starts of non-empty streams and the root.
  record.startSector = entry.IsStorage() ? 0 : kEndOfChain;
  return record;
}

FlatDirectory Flatten(const Entry& root) {
  FlatDirectory flat;
  // The root's record is number 0, which the reader requires.
  flat.records.push_back(RecordOf(root));
  flat.entries.push_back(&root);
  // entries grows inside this loop, so children appended now are visited later. This numbers the
  // records breadth first.
  for (size_t at = 0; at < flat.entries.size(); ++at) {
    const Entry& storage = *flat.entries[at];
    // Streams and childless storages keep child = NOSTREAM.
    if (!storage.IsStorage() || storage.children.empty()) continue;
    std::vector<uint32_t> ids;
    for (const auto& child : storage.children) {
      ids.push_back(static_cast<uint32_t>(flat.records.size()));
      flat.records.push_back(RecordOf(*child));
      flat.entries.push_back(child.get());
    }
    // Sorting ids instead of records keeps record numbers in breadth-first order, while the
    // sibling tree follows name order.
    std::sort(ids.begin(), ids.end(), [&](uint32_t a, uint32_t b) {
      return CompareEntryNames(flat.records[a].name, flat.records[b].name) < 0;
    });
    // Sorting puts names that compare equal next to each other, so checking neighbours finds every
    // duplicate. For example, "Data" and "DATA" collide.
    for (size_t i = 1; i < ids.size(); ++i) {
      if (CompareEntryNames(flat.records[ids[i - 1]].name, flat.records[ids[i]].name) == 0) {
        throw ECompoundFileError(container_text::Format(container_text::kDuplicateStreamName,
                                                             EntryNameToUtf8(flat.records[ids[i]].name)));
      }
    }
    // Nodes at this depth are made red. With 3 children the height is 1, so the two leaves are red
    // and the root black. A lone child gives height 0, which is mapped to -1 so that node stays
    // black.
    int height = FloorLog2(ids.size());
    flat.records[at].child = LinkBalanced(flat.records, ids, 0, ids.size(), 0, height > 0 ? height : -1);
  }
  return flat;
}

// Sector allocation: appends chains to the FAT as the image is laid out.
class Layout {
 public:
  // firstFree is the first sector after the FAT and DIFAT sectors.
  explicit Layout(uint32_t firstFree) : next_(firstFree) {}
  uint32_t Allocate(uint64_t sectors, std::vector<uint32_t>& fat) {
    // A zero-length request uses no sectors and yields ENDOFCHAIN.
    if (sectors == 0) return kEndOfChain;
    uint32_t first = next_;
    // Sectors are handed out consecutively, each pointing to the next. For example, Allocate(3)
    // from 10 sets fat[10]=11, fat[11]=12 and fat[12]=ENDOFCHAIN. fat must already have room,
    // which CountSectors ensures.
    for (uint64_t i = 0; i < sectors; ++i, ++next_) fat[next_] = i + 1 < sectors ? next_ + 1 : kEndOfChain;
    return first;
  }

 private:
  // The next free sector number. It only grows.
  uint32_t next_;
};

void PutSectors(std::string& image, uint32_t first, std::string_view bytes) {
  // Empty parts are skipped, so first may be ENDOFCHAIN for them. Otherwise the bytes overwrite
  // the zero-filled image at (first + 1) * 512 without changing its length.
  if (!bytes.empty()) image.replace((static_cast<size_t>(first) + 1) * kSectorSize, bytes.size(), bytes);
}

std::string TableBytes(const std::vector<uint32_t>& table, uint64_t sectors) {
  // Entries past the table's end stay 0xFF, which is FREESECT. The table must fit in sectors * 128
  // entries.
  std::string bytes(sectors * kSectorSize, '\xFF');
  for (size_t i = 0; i < table.size(); ++i) PutU32(bytes, 4 * i, table[i]);
  return bytes;
}

// Streams under the cut-off packed into the mini stream, 64 bytes a mini
// sector, and the others listed to get sectors of their own.
struct StreamPlan {
  std::string miniStream;
  std::vector<uint32_t> miniFat;
  std::vector<size_t> regular;  // record numbers
  uint64_t regularSectors = 0;
};

StreamPlan PlanStreams(FlatDirectory& flat) {
  StreamPlan plan;
  for (size_t i = 0; i < flat.records.size(); ++i) {
    const Entry& entry = *flat.entries[i];
    if (entry.type != EntryType::Stream) continue;
    // Every stream entry must hold its content in data at this point.
    const std::string& data = *entry.data;
    if (data.size() > kMaxStreamSize) {
      throw ECompoundFileError(container_text::Format(container_text::kStreamTooLarge, entry.name));
    }
    // The size is recorded even when it is 0. An empty stream keeps ENDOFCHAIN as its start and
    // takes no sector.
    flat.records[i].size = data.size();
    if (data.empty()) continue;
    // Streams of 4096 bytes or more get their own sectors later, in WriteImage. Their sector count
    // is added here for CountSectors.
    if (data.size() >= kMiniStreamCutoff) {
      plan.regular.push_back(i);
      plan.regularSectors += CeilDiv(data.size(), kSectorSize);
      continue;
    }
    // Mini sectors are numbered consecutively. For example, a first stream of 100 bytes gets first
    // 0 and count 2, giving miniFat [1, ENDOFCHAIN], and the next stream starts at 2.
    auto first = static_cast<uint32_t>(plan.miniFat.size());
    auto count = static_cast<uint32_t>(CeilDiv(data.size(), kMiniSectorSize));
    for (uint32_t k = 0; k < count; ++k) plan.miniFat.push_back(k + 1 < count ? first + k + 1 : kEndOfChain);
    flat.records[i].startSector = first;
    plan.miniStream.append(data);
    // Padding to whole mini sectors keeps every stream at byte first * 64 of the mini stream.
    plan.miniStream.resize(plan.miniFat.size() * kMiniSectorSize, '\0');
  }
  return plan;
}

// Sector counts; the FAT must also map its own sectors and the DIFAT's.
struct SectorCounts {
  uint64_t dir = 0, miniFat = 0, miniStream = 0, fat = 0, difat = 0, total = 0;
};

SectorCounts CountSectors(const FlatDirectory& flat, const StreamPlan& plan) {
  SectorCounts n;
  // Each 512-byte sector holds four 128-byte directory entries.
  n.dir = CeilDiv(flat.records.size(), kSectorSize / kDirEntrySize);
  n.miniFat = CeilDiv(plan.miniFat.size(), kEntriesPerSector);
  n.miniStream = CeilDiv(plan.miniStream.size(), kSectorSize);
  uint64_t data = n.dir + n.miniFat + n.miniStream + plan.regularSectors;
  // The FAT must map its own sectors and the DIFAT's, and adding those can need more FAT, so this
  // repeats until nothing changes. For example, 128 data sectors need 1 FAT sector, then 129 need
  // 2, and 130 still need 2.
  for (;;) {
    uint64_t fat = CeilDiv(data + n.fat + n.difat, kEntriesPerSector);
    // The header lists the first 109 FAT sectors, and each further 127 need one DIFAT sector.
    uint64_t difat = fat > kHeaderDifatCount ? CeilDiv(fat - kHeaderDifatCount, kDifatPerSector) : 0;
    if (fat == n.fat && difat == n.difat) break;
    n.fat = fat;
    n.difat = difat;
  }
  // The total leaves out the header.
  n.total = data + n.fat + n.difat;
  return n;
}

void PutHeader(std::string& image, const SectorCounts& n, uint32_t dirStart, uint32_t miniFatStart) {
  std::copy(kSignature.begin(), kSignature.end(), image.begin());
  PutU16(image, header::kMinorVersion, 0x003E);
  // The directory-sector count stays zero from the zero-filled image, as version 3 requires.
  PutU16(image, header::kMajorVersion, 3);
  PutU16(image, header::kByteOrder, 0xFFFE);
  PutU16(image, header::kSectorShift, 9);
  PutU16(image, header::kMiniSectorShift, 6);
  PutU32(image, header::kFatSectors, static_cast<uint32_t>(n.fat));
  PutU32(image, header::kFirstDirSector, dirStart);
  PutU32(image, header::kMiniStreamCutoff, kMiniStreamCutoff);
  PutU32(image, header::kFirstMiniFatSector, miniFatStart);
  PutU32(image, header::kMiniFatSectors, static_cast<uint32_t>(n.miniFat));
  // The DIFAT sits directly after the FAT, starting at sector n.fat.
  PutU32(image, header::kFirstDifatSector, n.difat ? static_cast<uint32_t>(n.fat) : kEndOfChain);
  PutU32(image, header::kDifatSectors, static_cast<uint32_t>(n.difat));
  for (uint32_t i = 0; i < kHeaderDifatCount; ++i) {
    // The FAT occupies sectors 0 to n.fat - 1, so the header lists 0, 1, 2 and so on. Unused slots
    // get FREESECT.
    PutU32(image, header::kDifat + 4 * i, i < n.fat ? i : kFreeSector);
  }
}

// DIFAT sectors (right after the FAT): FAT sector numbers from 109 on, each
// sector linking the next.
void PutDifat(std::string& image, const SectorCounts& n) {
  for (uint32_t d = 0; d < n.difat; ++d) {
    std::string sector(kSectorSize, '\xFF');
    for (uint32_t k = 0; k < kDifatPerSector; ++k) {
      // For example, DIFAT sector 0 with k = 0 names FAT sector 109. Slots past n.fat keep
      // FREESECT from the 0xFF fill.
      uint64_t fatIndex = kHeaderDifatCount + uint64_t{d} * kDifatPerSector + k;
      if (fatIndex < n.fat) PutU32(sector, 4 * k, static_cast<uint32_t>(fatIndex));
    }
    // The last slot links to the next DIFAT sector, or holds ENDOFCHAIN in the last one.
    PutU32(sector, 4 * kDifatPerSector, d + 1 < n.difat ? static_cast<uint32_t>(n.fat + d + 1) : kEndOfChain);
    PutSectors(image, static_cast<uint32_t>(n.fat + d), sector);
  }
}

}  // namespace

// Layout: FAT, DIFAT, directory, mini FAT, mini stream, then the streams.
std::string WriteImage(const Entry& root) {
  FlatDirectory flat = Flatten(root);
  StreamPlan plan = PlanStreams(flat);
  SectorCounts n = CountSectors(flat, plan);
  // Sector numbers above kMaxRegularSector are marks, so a larger image cannot be numbered.
  if (n.total > kMaxRegularSector) {
    throw ECompoundFileError(container_text::Format(container_text::kStreamTooLarge, root.name));
  }

  // CountSectors made n.fat * 128 entries cover all n.total sectors. Any entry not assigned below
  // stays FREESECT.
  std::vector<uint32_t> fat(n.fat * kEntriesPerSector, kFreeSector);
  for (uint32_t s = 0; s < n.fat; ++s) fat[s] = kFatSector;
  for (uint32_t s = 0; s < n.difat; ++s) fat[n.fat + s] = kDifatSector;
  // The allocation order (directory, mini FAT, mini stream, then regular streams) adds up to
  // exactly the total that CountSectors computed.
  Layout layout(static_cast<uint32_t>(n.fat + n.difat));
  uint32_t dirStart = layout.Allocate(n.dir, fat);
  uint32_t miniFatStart = layout.Allocate(n.miniFat, fat);
  uint32_t miniStreamStart = layout.Allocate(n.miniStream, fat);
  // The root record carries the mini stream. Its size is the padded length, a multiple of 64,
  // which the reader divides by 64 to count mini sectors.
  flat.records[0].startSector = plan.miniStream.empty() ? kEndOfChain : miniStreamStart;
  flat.records[0].size = plan.miniStream.size();
  for (size_t i : plan.regular) {
    flat.records[i].startSector = layout.Allocate(CeilDiv(flat.records[i].size, kSectorSize), fat);
  }

  // One header sector plus every counted sector, zero-filled, so reserved header fields and any
  // padding are zero.
  std::string image((n.total + 1) * kSectorSize, '\0');
  PutHeader(image, n, dirStart, miniFatStart);
  PutDifat(image, n);
  PutSectors(image, 0, TableBytes(fat, n.fat));
  std::string dirBytes(n.dir * kSectorSize, '\0');
  // Slots after the last record are written as empty entries with NOSTREAM links to fill the final
  // sector. For example, 5 records use 2 sectors, the last 3 slots empty.
  for (size_t i = 0; i < dirBytes.size() / kDirEntrySize; ++i) {
    SerializeDirEntry(i < flat.records.size() ? flat.records[i] : DirEntryRecord{}, dirBytes, i * kDirEntrySize);
  }
  PutSectors(image, dirStart, dirBytes);
  PutSectors(image, miniFatStart, TableBytes(plan.miniFat, n.miniFat));
  PutSectors(image, miniStreamStart, plan.miniStream);
  // Each regular stream is copied contiguously from its allocated start, and the tail of its last
  // sector stays zero.
  for (size_t i : plan.regular) PutSectors(image, flat.records[i].startSector, *flat.entries[i]->data);
  return image;
}

}  // namespace vornak::cfb
