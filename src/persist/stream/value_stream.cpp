// Encoding and decoding of the primitive stream values.
#include "persist/stream/value_stream.h"

#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Need and Seek throw this when a read or seek would pass the end of the input.
[[noreturn]] void ReadFailed() { throw EReadError(std::string(texts::kReadError)); }
[[noreturn]] void InvalidValue() { throw EReadError(std::string(texts::kInvalidPropertyValue)); }
[[noreturn]] void InvalidType() { throw EFilerError(std::string(texts::kInvalidFormat)); }

}  // namespace

// The enum's byte value indexes the table, so Set (11) gives "vaSet". Any byte above
// kLastValueType gives "?".
const char* ValueTypeName(ValueType type) {
  static const char* const kNames[] = {
      "vaNull", "vaList",  "vaInt8", "vaInt16",  "vaInt32", "vaExtended", "vaString", "vaIdent",
      "vaFalse", "vaTrue", "vaBinary", "vaSet", "vaLString", "vaNil",     "vaCollection"};
  // This keeps the table and the enum's count in step, so every valid index has a name.
  static_assert(std::size(kNames) == kLastValueType + 1);
  auto index = static_cast<uint8_t>(type);
  return index <= kLastValueType ? kNames[index] : "?";
}

// ---- ValueWriter

std::string ValueWriter::ToStored(std::string_view utf8) { return Utf8ToGbk(utf8); }

// Writes the lowest byte first, so 0x1234 with two bytes appends 0x34 and then 0x12. Negative
// values keep their two's-complement low bytes, so -1 in two bytes is FF FF.
void ValueWriter::WriteLittleEndian(uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Picks the smallest type that fits: 100 is Int8, 200 is Int16 because it exceeds 127, and 40000
// is Int32. ReadInteger sign-extends each width back to the same value.
void ValueWriter::WriteInteger(int32_t value) {
  if (value >= -128 && value <= 127) {
    WriteValueType(ValueType::Int8);
    WriteLittleEndian(static_cast<uint32_t>(value), 1);
  } else if (value >= -32768 && value <= 32767) {
    WriteValueType(ValueType::Int16);
    WriteLittleEndian(static_cast<uint32_t>(value), 2);
  } else {
    WriteValueType(ValueType::Int32);
    WriteLittleEndian(static_cast<uint32_t>(value), 4);
  }
}

// Writes all ten stored bytes, the count that ReadExtended and SkipValue read back.
void ValueWriter::WriteExtended(Extended value) {
  WriteValueType(ValueType::Extended);
  ExtendedBytes bytes = ExtendedToBytes(value);
  out_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A length of up to 255 fits the one-byte prefix of String. At 256 bytes that prefix would
// overflow, so LString with a four-byte length is used.
void ValueWriter::WriteRawString(std::string_view bytes) {
  if (bytes.size() <= 255) {
    WriteValueType(ValueType::String);
    WriteLittleEndian(static_cast<uint32_t>(bytes.size()), 1);
  } else {
    WriteValueType(ValueType::LString);
    WriteLittleEndian(static_cast<uint32_t>(bytes.size()), 4);
  }
  out_.append(bytes);
}

// These three names become a bare type byte with no payload. ReadIdent returns them in this
// spelling, so an identifier written as "TRUE" reads back as "True".
void ValueWriter::WriteIdent(std::string_view ident) {
  if (SameText(ident, "False")) {
    WriteValueType(ValueType::False);
  } else if (SameText(ident, "True")) {
    WriteValueType(ValueType::True);
  } else if (SameText(ident, "nil")) {
    WriteValueType(ValueType::Nil);
  } else {
    WriteValueType(ValueType::Ident);
    WriteShortStr(ident);
  }
}

// Binary always carries a four-byte count, whatever its size.
void ValueWriter::WriteBinary(std::string_view bytes) {
  WriteValueType(ValueType::Binary);
  WriteLittleEndian(static_cast<uint32_t>(bytes.size()), 4);
  out_.append(bytes);
}

// The empty ShortStr after the names is the terminator that ReadSet and SkipValue stop at.
void ValueWriter::WriteSet(const std::vector<std::string>& memberNames) {
  WriteValueType(ValueType::Set);
  for (const auto& name : memberNames) WriteShortStr(name);
  WriteShortStr("");
}

// The length is one byte, so a 300-byte text keeps only its first 255 bytes.
void ValueWriter::WriteShortStr(std::string_view bytes) {
  if (bytes.size() > kMaxShortStrBytes) bytes = bytes.substr(0, kMaxShortStrBytes);
  out_.push_back(static_cast<char>(bytes.size()));
  out_.append(bytes);
}

// ---- ValueReader

std::string ValueReader::FromStored(std::string_view bytes) { return GbkToUtf8(bytes); }

// Comparing with Remaining() instead of adding count to pos_ means that a huge length from corrupt
// input cannot overflow the sum.
void ValueReader::Need(size_t count) const {
  if (count > Remaining()) ReadFailed();
}

// Seeking to exactly data_.size() is allowed and leaves the reader at its end.
void ValueReader::Seek(size_t pos) {
  if (pos > data_.size()) ReadFailed();
  pos_ = pos;
}

uint8_t ValueReader::ReadByte() {
  Need(1);
  return static_cast<uint8_t>(data_[pos_++]);
}

uint32_t ValueReader::ReadUInt32() {
  Need(4);
  uint32_t v = 0;
  // Assembles the little-endian bytes, so 01 00 00 80 reads as 0x80000001.
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(data_[pos_ + i])) << (8 * i);
  pos_ += 4;
  return v;
}

std::string_view ValueReader::ReadRawBytes(size_t count) {
  Need(count);
  std::string_view bytes = data_.substr(pos_, count);
  pos_ += count;
  return bytes;
}

uint8_t ValueReader::PeekByte() const {
  Need(1);
  return static_cast<uint8_t>(data_[pos_]);
}

ValueType ValueReader::ReadValueType() {
  uint8_t type = ReadByte();
  // A byte above 14 is not a value type at all, so it throws EFilerError. A valid but unexpected
  // type gives EReadError instead.
  if (type > kLastValueType) InvalidType();
  return static_cast<ValueType>(type);
}

// Applies the same range check as ReadValueType without advancing pos_.
ValueType ValueReader::NextValueType() const {
  Need(1);
  uint8_t type = static_cast<uint8_t>(data_[pos_]);
  if (type > kLastValueType) InvalidType();
  return static_cast<ValueType>(type);
}

void ValueReader::CheckValue(ValueType expected) {
  if (ReadValueType() != expected) InvalidValue();
}

void ValueReader::ReadSignature() {
  if (ReadRawBytes(kSignature.size()) != kSignature) throw EFilerError(std::string(texts::kInvalidFormat));
}

int32_t ValueReader::ReadInteger() {
  switch (ReadValueType()) {
    case ValueType::Int8:
      // The cast through int8_t sign-extends, so 0xFF gives -1.
      return static_cast<int8_t>(ReadByte());
    case ValueType::Int16: {
      auto bytes = ReadRawBytes(2);
      // Bytes FF 7F give 32767, and bytes 00 80 give -32768 through the int16_t cast.
      return static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8));
    }
    case ValueType::Int32:
      return static_cast<int32_t>(ReadUInt32());
    default:
      // InvalidValue never returns, so no value is needed after the switch.
      InvalidValue();
  }
}

bool ValueReader::ReadBoolean() {
  switch (ReadValueType()) {
    case ValueType::False:
      return false;
    case ValueType::True:
      return true;
    default:
      InvalidValue();
  }
}

Extended ValueReader::ReadExtended() {
  // The type is only peeked so that an integer can be read with its own type byte by ReadInteger.
  // Any other type must be Extended.
  ValueType type = NextValueType();
  if (type == ValueType::Int8 || type == ValueType::Int16 || type == ValueType::Int32)
    return ReadInteger();
  CheckValue(ValueType::Extended);
  auto bytes = ReadRawBytes(10);
  return ExtendedFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()));
}

std::string ValueReader::ReadRawString() {
  switch (ReadValueType()) {
    case ValueType::String:
      // The one-byte length (0..255) is read first. ReadRawBytes then checks that many bytes
      // remain.
      return std::string(ReadRawBytes(ReadByte()));
    case ValueType::LString:
      return std::string(ReadRawBytes(ReadUInt32()));
    default:
      InvalidValue();
  }
}

std::string ValueReader::ReadIdent() {
  switch (ReadValueType()) {
    case ValueType::Ident:
      return ReadShortStr();
    case ValueType::False:
      return "False";
    case ValueType::True:
      return "True";
    case ValueType::Nil:
      return "nil";
    default:
      InvalidValue();
  }
}

std::string ValueReader::ReadBinary() {
  CheckValue(ValueType::Binary);
  return std::string(ReadRawBytes(ReadUInt32()));
}

std::vector<std::string> ValueReader::ReadSet() {
  CheckValue(ValueType::Set);
  std::vector<std::string> names;
  // The empty name that ends the loop has already been consumed, so pos_ ends up past the whole
  // set.
  for (std::string name = ReadShortStr(); !name.empty(); name = ReadShortStr())
    names.push_back(std::move(name));
  return names;
}

std::string ValueReader::ReadShortStr() { return std::string(ReadShortStrView()); }

// The view points into data_, so it stays valid only as long as the input bytes.
std::string_view ValueReader::ReadShortStrView() { return ReadRawBytes(ReadByte()); }

bool ValueReader::NextIsInteger() const {
  auto type = static_cast<ValueType>(PeekByte());
  return type == ValueType::Int8 || type == ValueType::Int16 || type == ValueType::Int32;
}

std::optional<int32_t> ValueReader::ReadItemIndex(bool beforeClassName) {
  if (!NextIsInteger()) return std::nullopt;
  if (beforeClassName) {
    // Treats the byte at pos_ as a class name's length and finds the byte after that name. With 03
    // 'A' 'b' 'c' 01, the 03 looks like Int16, but pos_+4 holds List, so the bytes are a class
    // name and nullopt is returned.
    size_t listAt = pos_ + 1 + static_cast<uint8_t>(data_[pos_]);
    if (listAt < data_.size() && data_[listAt] == static_cast<char>(ValueType::List)) return std::nullopt;
  }
  return ReadInteger();
}

// A property name cannot start with byte 10 or 14 (a control character), so
// the Ident byte followed by either framing name is unambiguous.
bool ValueReader::NextIsListFraming() const {
  if (PeekByte() != static_cast<uint8_t>(ValueType::Ident)) return false;
  std::string_view rest = data_.substr(pos_ + 1);
  for (std::string_view ident : {kSameListIdent, kUndoSaveListIdent}) {
    // Requires the length byte plus the whole name to be present. For "vaSameList" (ten bytes),
    // rest needs at least eleven bytes.
    if (rest.size() > ident.size() && static_cast<uint8_t>(rest[0]) == ident.size() &&
        rest.substr(1, ident.size()) == ident)
      return true;
  }
  return false;
}

// ---- Skipping

NestingLevel::NestingLevel(int& depth) : depth_(depth) {
  // The check comes before the increment, so a throw leaves the depth as it was. The destructor
  // runs only for a constructed guard.
  if (depth_ >= kMaxNestingDepth) throw ENestingTooDeep(std::string(texts::kNestingTooDeep));
  ++depth_;
}

void ValueReader::SkipValue() {
  switch (ReadValueType()) {
    case ValueType::Null:
    case ValueType::False:
    case ValueType::True:
    case ValueType::Nil:
      break;
    case ValueType::List: {
      // Each List counts one level. The loop skips its values, and ReadByte consumes the closing
      // Null.
      NestingLevel level(depth_);
      while (!EndOfList()) SkipValue();
      ReadByte();
      break;
    }
    case ValueType::Int8: ReadRawBytes(1); break;
    case ValueType::Int16: ReadRawBytes(2); break;
    case ValueType::Int32: ReadRawBytes(4); break;
    case ValueType::Extended: ReadRawBytes(10); break;
    case ValueType::String: ReadRawBytes(ReadByte()); break;
    case ValueType::LString:
    case ValueType::Binary: ReadRawBytes(ReadUInt32()); break;
    case ValueType::Set:
      while (!ReadShortStrView().empty()) {
      }
      break;
    case ValueType::Collection:
      SkipListItems(false);
      break;
    // Each framing name is followed by one more ShortStr and then its items. "vaPersistent" is
    // followed by a whole object block: List, signature, a ShortStr, then a body. Any other
    // identifier is just its name.
    case ValueType::Ident: {
      std::string_view ident = ReadShortStrView();
      if (ident == kSameListIdent) {
        ReadShortStrView();
        SkipListItems(false);
      } else if (ident == kUndoSaveListIdent) {
        ReadShortStrView();
        SkipListItems(true);
      } else if (ident == kPersistentIdent) {
        ReadListBegin();
        ReadSignature();
        ReadShortStrView();
        SkipObjectBody();
      }
      break;
    }
  }
}

// Properties (name and value) until Null, or a list framing as the body of
// an object block.
void ValueReader::SkipObjectBody() {
  NestingLevel level(depth_);
  // An optional framing comes first: the Ident byte, the framing name, one more ShortStr, then the
  // items. Property name and value pairs follow until Null.
  if (NextIsListFraming()) {
    ReadByte();
    // The framing name decides whether each item carries a class name.
    bool undoSave = ReadShortStrView() == kUndoSaveListIdent;
    ReadShortStrView();
    SkipListItems(undoSave);
  }
  while (!EndOfList()) {
    ReadShortStrView();
    SkipValue();
  }
  ReadByte();
}

// Items, each: [Integer] [class name] List properties Null; then Null.
void ValueReader::SkipListItems(bool withClassName) {
  NestingLevel level(depth_);
  // Each item is an optional index, a class name in undo-save lists, then List, its properties and
  // Null. The final ReadByte consumes the Null that ends the whole list.
  while (!EndOfList()) {
    ReadItemIndex(withClassName);
    if (withClassName) ReadShortStrView();
    ReadListBegin();
    while (!EndOfList()) {
      ReadShortStrView();
      SkipValue();
    }
    ReadByte();
  }
  ReadByte();
}

}  // namespace vornak
