// Directory entries of compound files: decoding, encoding, name order.
#include "persist/containers/cfb_directory.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"

namespace vornak::cfb {
namespace {

// Byte offsets inside one 128-byte entry, following the layout in cfb_directory.h. The name takes
// the first 64 bytes, so the size of the name area and the offset of the length field that follows
// it are both 64.
constexpr size_t kNameBytes = 64;
// At most 31 UTF-16 units, which leaves the 32nd two-byte slot of the name area for the zero
// terminator.
constexpr size_t kMaxNameUnits = 31;
constexpr size_t kNameLength = 64;
constexpr size_t kType = 66;
constexpr size_t kColor = 67;
constexpr size_t kLeft = 68;
constexpr size_t kRight = 72;
constexpr size_t kChild = 76;
constexpr size_t kClsid = 80;
constexpr size_t kStateBits = 96;
constexpr size_t kCreated = 100;
constexpr size_t kModified = 108;
constexpr size_t kStart = 116;
constexpr size_t kSize = 120;

// Throws ECompoundFileError with the damaged-file message, naming the part that failed. It never
// returns.
[[noreturn]] void Damaged(std::string_view what) {
  throw ECompoundFileError(container_text::Format(container_text::kDamagedCompoundFile, what));
}

// Only 1, 2 and 5 pass. ParseDirEntry handles 0 (empty) before calling this, and any other value
// makes the entry damaged.
bool IsKnownType(uint8_t type) {
  return type == static_cast<uint8_t>(EntryType::Storage) || type == static_cast<uint8_t>(EntryType::Stream) ||
         type == static_cast<uint8_t>(EntryType::Root);
}

}  // namespace

DirEntryRecord ParseDirEntry(std::string_view bytes, uint16_t majorVersion) {
  DirEntryRecord entry;
  auto type = static_cast<uint8_t>(bytes[kType]);
  // An unused slot is returned with all defaults, and its name, links and other bytes are ignored.
  if (type == 0) return entry;
  if (!IsKnownType(type)) Damaged(container_text::kDamageEntryType);
  entry.type = static_cast<EntryType>(type);
  uint16_t nameLength = GetU16(bytes, kNameLength);
  // The length counts bytes including the two-byte terminator. It must therefore be even and lie
  // between 2 (an empty name) and 64 (31 units plus the terminator).
  if (nameLength < 2 || nameLength > kNameBytes || nameLength % 2 != 0) Damaged(container_text::kDamageEntryName);
  // Reads nameLength/2 - 1 units and drops the terminator. For example, nameLength 10 gives 4
  // units taken from bytes 0..7.
  for (size_t i = 0; i + 2 < nameLength; i += 2) entry.name.push_back(static_cast<char16_t>(GetU16(bytes, i)));
  // Any nonzero color byte is read as black.
  entry.color = bytes[kColor] == 0 ? EntryColor::Red : EntryColor::Black;
  entry.left = GetU32(bytes, kLeft);
  entry.right = GetU32(bytes, kRight);
  entry.child = GetU32(bytes, kChild);
  for (size_t i = 0; i < entry.clsid.size(); ++i) entry.clsid[i] = static_cast<uint8_t>(bytes[kClsid + i]);
  entry.stateBits = GetU32(bytes, kStateBits);
  entry.creationTime = GetU64(bytes, kCreated);
  entry.modifiedTime = GetU64(bytes, kModified);
  entry.startSector = GetU32(bytes, kStart);
  // Version 3 writers may leave garbage in the high half of the size.
  entry.size = majorVersion == 3 ? GetU32(bytes, kSize) : GetU64(bytes, kSize);
  return entry;
}

void SerializeDirEntry(const DirEntryRecord& entry, std::string& out, size_t at) {
  // Zeros with NOSTREAM links are exactly how an empty entry is written. A used entry overwrites
  // the fields below.
  std::string bytes(kDirEntrySize, '\0');
  PutU32(bytes, kLeft, kNoStream);
  PutU32(bytes, kRight, kNoStream);
  PutU32(bytes, kChild, kNoStream);
  if (entry.type != EntryType::Empty) {
    for (size_t i = 0; i < entry.name.size(); ++i) PutU16(bytes, 2 * i, static_cast<uint16_t>(entry.name[i]));
    // The stored length includes the terminator, whose two zero bytes come from the zeroed buffer.
    // For example, "Root Entry" (10 units) stores 22.
    PutU16(bytes, kNameLength, static_cast<uint16_t>(2 * (entry.name.size() + 1)));
    bytes[kType] = static_cast<char>(entry.type);
    bytes[kColor] = static_cast<char>(entry.color);
    PutU32(bytes, kLeft, entry.left);
    PutU32(bytes, kRight, entry.right);
    PutU32(bytes, kChild, entry.child);
    for (size_t i = 0; i < entry.clsid.size(); ++i) bytes[kClsid + i] = static_cast<char>(entry.clsid[i]);
    PutU32(bytes, kStateBits, entry.stateBits);
    PutU64(bytes, kCreated, entry.creationTime);
    PutU64(bytes, kModified, entry.modifiedTime);
    PutU32(bytes, kStart, entry.startSector);
    // All 64 bits are always written. ParseDirEntry keeps only the low 32 when reading version 3.
    PutU64(bytes, kSize, entry.size);
  }
  // When out already covers at..at+128, as WriteImage's directory buffer does, the entry is
  // overwritten in place and out keeps its length.
  out.replace(at, kDirEntrySize, bytes);
}

int CompareEntryNames(std::u16string_view a, std::u16string_view b) {
  // Length decides first, so "B" sorts before "aa" because it has 1 unit against 2.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = 0; i < a.size(); ++i) {
    // Each UTF-16 unit is upper-cased on its own through ICU's simple mapping. So "abc" and "ABC"
    // compare as 0, which Flatten treats as a duplicate.
    UChar32 ua = u_toupper(a[i]);
    UChar32 ub = u_toupper(b[i]);
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  return 0;
}

std::u16string EntryNameToUtf16(std::string_view utf8) {
  // No length or character checks are made here. NewEntryName and RecordOf apply their own checks
  // on the result.
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  return std::u16string(text.getBuffer(), static_cast<size_t>(text.length()));
}

std::u16string NewEntryName(std::string_view utf8) {
  std::u16string name = EntryNameToUtf16(utf8);
  // These limits count UTF-16 units, not UTF-8 bytes. A 31-letter ASCII name passes and a
  // 32-letter one throws, while a character outside the BMP costs two units.
  bool bad = name.empty() || name.size() > kMaxNameUnits ||
             name.find_first_of(u"/\\:!") != std::u16string::npos ||
             name.find(u'\0') != std::u16string::npos;
  // The message quotes the caller's UTF-8 text, not the converted form.
  if (bad) throw ECompoundFileError(container_text::Format(container_text::kInvalidStreamName, utf8));
  return name;
}

std::string EntryNameToUtf8(std::u16string_view utf16) {
  icu::UnicodeString text(utf16.data(), static_cast<int32_t>(utf16.size()));
  std::string utf8;
  // toUTF8String appends, so utf8 has to start empty.
  text.toUTF8String(utf8);
  return utf8;
}

}  // namespace vornak::cfb
