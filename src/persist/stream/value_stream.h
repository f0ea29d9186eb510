// The primitive value encoding of the object stream and of snapshots.
//
//   value      := type payload
//   type       := one byte, see ValueType (the numbers are stored in files:
//                 they never change)
//   ShortStr   := len:uint8 bytes[len]            (GBK, cut to 255 bytes)
//   Int8/16/32 := two's complement, little-endian
//   Extended   := 10 bytes, see extended.h
//   String     := len:uint8 bytes | LString: len:uint32 bytes
//   Binary     := count:uint32 bytes
//   Set        := ShortStr* ""                     (member names, lowest bit first)
//   List       := value* Null
//
// Text passes in and out as UTF-8 and is stored as GBK; the *Raw calls move
// the stored bytes unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/text/extended.h"

namespace vornak {

enum class ValueType : uint8_t {
  Null = 0,        // ends a list, an object body or an item
  List = 1,        // values until Null; begins every object block and item
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,
  String = 6,      // 1-byte length
  Ident = 7,       // ShortStr
  False = 8,
  True = 9,
  Binary = 10,     // 4-byte count
  Set = 11,        // ShortStrs ended by an empty one
  LString = 12,    // 4-byte length
  Nil = 13,
  Collection = 14,
};
constexpr uint8_t kLastValueType = 14;

// The name of a value type as the text form and error messages show it
// ("vaInt8" ...).
const char* ValueTypeName(ValueType type);

// The four signature bytes that follow the List byte of every object block.
constexpr std::string_view kSignature = "TPF0";

// The identifiers that introduce the system's framings of nested objects and
// of lists of objects (stored in files: they never change).
constexpr std::string_view kPersistentIdent = "vaPersistent";
constexpr std::string_view kSameListIdent = "vaSameList";
constexpr std::string_view kUndoSaveListIdent = "vaUndoSaveList";

// How deeply values may nest before the input is refused: far beyond any
// real document, well within the stack.  Each object block, list framing,
// collection and List value is one level, counted alike by the object
// writer and reader, by SkipValue and by both text converters, so that what
// one of them takes, all of them take.
constexpr int kMaxNestingDepth = 200;

// One level of nesting, entered for the scope of the guard.  Entering a
// level past kMaxNestingDepth throws ENestingTooDeep and leaves the depth
// as it was.
class NestingLevel {
 public:
  explicit NestingLevel(int& depth);
  ~NestingLevel() { --depth_; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;

 private:
  int& depth_;
};

// The most bytes a ShortStr holds; WriteShortStr cuts longer texts.
inline constexpr size_t kMaxShortStrBytes = 255;

// Appends encoded values to a byte buffer.
class ValueWriter {
 public:
  explicit ValueWriter(std::string& out) : out_(out) {}

  void WriteValueType(ValueType type) { out_.push_back(static_cast<char>(type)); }
  void WriteListBegin() { WriteValueType(ValueType::List); }
  void WriteListEnd() { WriteValueType(ValueType::Null); }
  void WriteSignature() { out_.append(kSignature); }

  // The smallest of Int8, Int16 and Int32 that holds the value.
  void WriteInteger(int32_t value);
  void WriteBoolean(bool value) { WriteValueType(value ? ValueType::True : ValueType::False); }
  void WriteExtended(Extended value);
  void WriteString(std::string_view utf8) { WriteRawString(ToStored(utf8)); }
  void WriteRawString(std::string_view bytes);
  // An identifier; "False", "True" and "nil" in any case become single bytes.
  void WriteIdent(std::string_view ident);
  void WriteBinary(std::string_view bytes);
  void WriteSet(const std::vector<std::string>& memberNames);
  // A ShortStr without a value type (property and class names).
  void WriteShortStr(std::string_view bytes);
  void WriteRawBytes(std::string_view bytes) { out_.append(bytes); }

  std::string& Buffer() { return out_; }

 private:
  static std::string ToStored(std::string_view utf8);
  void WriteLittleEndian(uint32_t value, int bytes);

  std::string& out_;
};

// Reads encoded values from a byte buffer.  Every length is checked against
// the bytes that remain; running out is EReadError("Stream read error"), a
// byte that is no value type is EFilerError("Invalid stream format"), an
// unexpected value type is EReadError("Invalid property value").
class ValueReader {
 public:
  explicit ValueReader(std::string_view bytes) : data_(bytes) {}

  size_t Position() const { return pos_; }
  std::string_view Bytes() const { return data_; }
  void Seek(size_t pos);
  size_t Remaining() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ >= data_.size(); }

  ValueType ReadValueType();
  ValueType NextValueType() const;  // without consuming it
  // True when the next byte is Null (0), the end of a list, body or item.
  bool EndOfList() const { return PeekByte() == 0; }
  // True when the next value is an Int8, Int16 or Int32.
  bool NextIsInteger() const;
  // The optional index in front of a list item; nullopt when there is none.
  // In an undo-save list the index precedes the item's class name, whose
  // length byte (2, 3 or 4) looks like an integer type: when the bytes read
  // consistently as a class name followed by List, they are taken as one
  // (the system writes no indexes there).
  std::optional<int32_t> ReadItemIndex(bool beforeClassName);
  // True when an object body starts with a list framing (Ident "vaSameList"
  // or "vaUndoSaveList") rather than with properties.
  bool NextIsListFraming() const;
  uint8_t PeekByte() const;
  void ReadListBegin() { CheckValue(ValueType::List); }
  void ReadListEnd() { CheckValue(ValueType::Null); }
  void ReadSignature();  // "Invalid stream format" when it is not "TPF0"

  int32_t ReadInteger();  // Int8, Int16 or Int32
  bool ReadBoolean();     // False or True
  Extended ReadExtended();  // Extended, or any integer converted
  std::string ReadString() { return FromStored(ReadRawString()); }
  std::string ReadRawString();  // String or LString, bytes unchanged
  std::string ReadIdent();      // Ident, or False/True/Nil as their names
  std::string ReadBinary();
  std::vector<std::string> ReadSet();
  std::string ReadShortStr();
  std::string_view ReadShortStrView();  // valid as long as the input bytes
  std::string_view ReadRawBytes(size_t count);
  uint8_t ReadByte();
  uint32_t ReadUInt32();

  // Skips one whole value of any type, including the system's framings.
  void SkipValue();
  // The nesting depth of whoever reads through this reader (SkipValue
  // counts on it too).
  int& NestingDepth() { return depth_; }

 private:
  static std::string FromStored(std::string_view bytes);
  void CheckValue(ValueType expected);
  void Need(size_t count) const;
  void SkipObjectBody();
  void SkipListItems(bool withClassName);

  std::string_view data_;
  size_t pos_ = 0;
  int depth_ = 0;  // see NestingDepth
};

}  // namespace vornak
