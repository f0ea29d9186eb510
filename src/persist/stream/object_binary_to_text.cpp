// ObjectBinaryToText: an object stream written out in its text form.
#include <charconv>

#include "persist/text/errors.h"
#include "persist/text/extended_text.h"
#include "persist/stream/object_text.h"
#include "persist/text/persist_texts.h"
#include "persist/stream/value_stream.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Converts a binary object stream into its indented text form by recursive descent over a
// ValueReader, appending each piece to the caller's string as it goes. ConvertRoot enters
// ConvertObjectAfterList, whose properties go through ConvertValue; that method dispatches on the
// next value type to the list, identifier, item, string, binary and set converters. A nested
// object re-enters ConvertObjectAfterList from ConvertIdent. level_ is the shared state: each
// converter that opens a block raises it and lowers it again before returning, and Indent and
// NewLine read it.
constexpr size_t kStringLineLength = 64;  // bytes of quoted text per line
constexpr size_t kBinaryLineLength = 32;  // bytes of a Binary value per line
constexpr std::string_view kLineBreak = "\r\n";

// Bytes from space upward, other than the quote, go inside quoted runs, and that includes bytes of
// 128 and above. Control bytes and the quote are written as #codes, so "it's" becomes 'it'#39's'.
bool IsPlainByte(char c) { return static_cast<uint8_t>(c) >= ' ' && c != '\''; }

bool InRange(char c, uint8_t low, uint8_t high) {
  auto b = static_cast<uint8_t>(c);
  return b >= low && b <= high;
}

// Length of the GBK (GB18030) character that starts at s[i]: 1, 2 or 4.
size_t GbkCharLength(std::string_view s, size_t i) {
  // A lone lead byte, or one too near the end of the string, counts as a single byte. The bytes
  // 0x81 0x30 0x81 0x30 form one four-byte character, and 0x81 0x41 forms a two-byte one.
  if (!InRange(s[i], 0x81, 0xFE) || i + 1 >= s.size()) return 1;
  if (InRange(s[i + 1], 0x40, 0xFE) && s[i + 1] != 0x7F) return 2;
  if (InRange(s[i + 1], 0x30, 0x39) && i + 3 < s.size() && InRange(s[i + 2], 0x81, 0xFE) &&
      InRange(s[i + 3], 0x30, 0x39))
    return 4;
  return 1;
}

class BinaryToText {
 public:
  BinaryToText(std::string_view binary, std::string& text, const ObjectTextOptions& options)
      : in_(binary), out_(text), options_(options) {}

  // Only the first object block is read; bytes after its closing Null are left unread.
  void ConvertRoot() {
    if (in_.ReadByte() != static_cast<uint8_t>(ValueType::List)) throw EFilerError(std::string(texts::kInvalidFormat));
    ConvertObjectAfterList();
  }

 private:
  void Write(std::string_view s) { out_.append(s); }
  void Indent() { out_.append(2 * static_cast<size_t>(level_), ' '); }
  void NewLine() {
    Write(kLineBreak);
    Indent();
  }
  void WriteInteger(int32_t value) {
    char digits[16];
    // Sixteen characters hold any int32 in decimal; the longest, -2147483648, needs 11.
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    out_.append(digits, result.ptr);
  }

  // object -> List "TPF0" ShortStr(class) [listFraming] property* Null
  // (the List byte is already read)
  void ConvertObjectAfterList() {
    NestingLevel level(in_.NestingDepth());
    in_.ReadSignature();
    Write("object: ");
    Write(in_.ReadShortStrView());
    Write(kLineBreak);
    ++level_;
    if (in_.NextIsListFraming()) {
      Indent();
      ConvertValue();
      Write(kLineBreak);
    }
    while (!in_.EndOfList()) ConvertProperty();
    in_.ReadByte();
    --level_;
    Indent();
    Write("end");
    Write(kLineBreak);
  }

  // property -> ShortStr(name) value
  void ConvertProperty() {
    Indent();
    std::string_view name = in_.ReadShortStrView();
    Write(name);
    Write(" = ");
    // Only a String or LString value is blanked. Its bytes are still read so the reader stays in
    // step, and a password held as any other type is written as usual.
    if (options_.blankPasswords && IsPasswordName(name) && IsStringValue(in_.NextValueType())) {
      in_.ReadRawString();
      Write("''");
    } else {
      ConvertValue();
    }
    Write(kLineBreak);
  }

  // "Password", "SysHead.Password": the last name of the path.
  static bool IsPasswordName(std::string_view path) {
    // With no dot the whole name is compared, so "SysHead.Password" and "password" both match,
    // while "Passwords" does not.
    const size_t dot = path.rfind('.');
    return SameText(dot == std::string_view::npos ? path : path.substr(dot + 1), "Password");
  }
  static bool IsStringValue(ValueType type) { return type == ValueType::String || type == ValueType::LString; }

  void ConvertValue() {
    switch (in_.NextValueType()) {
      case ValueType::Null: throw EReadError(std::string(texts::kInvalidPropertyValue));
      case ValueType::List: ConvertList(); break;
      case ValueType::Int8:
      case ValueType::Int16:
      case ValueType::Int32: WriteInteger(in_.ReadInteger()); break;
      case ValueType::Extended: Write(FloatToText(in_.ReadExtended())); break;
      case ValueType::String:
      case ValueType::LString: ConvertString(); break;
      case ValueType::Ident: ConvertIdent(); break;
      case ValueType::False:
      case ValueType::True:
      case ValueType::Nil: Write(in_.ReadIdent()); break;
      case ValueType::Binary: ConvertBinary(); break;
      case ValueType::Set: ConvertSet(); break;
      case ValueType::Collection:
        // Collection items carry no class names, and ">" closes on the same line as the last
        // "end".
        in_.ReadByte();
        Write("<");
        ConvertItems(false);
        Write(">");
        break;
    }
  }

  // list -> List value* Null, shown "(" with one value per line ")"
  void ConvertList() {
    NestingLevel level(in_.NestingDepth());
    in_.ReadByte();
    Write("(");
    ++level_;
    while (!in_.EndOfList()) {
      // Each value sits on its own line one level deeper, and ")" follows the last value directly;
      // an empty list shows as "()".
      NewLine();
      ConvertValue();
    }
    in_.ReadByte();
    --level_;
    Write(")");
  }

  // ident -> Ident ShortStr, where three names introduce the framings
  void ConvertIdent() {
    in_.ReadByte();
    std::string_view ident = in_.ReadShortStrView();
    // A nested object needs a List byte right after the identifier and is written in place, so its
    // "object:" line follows "Name = ".
    if (ident == kPersistentIdent) {
      if (in_.ReadByte() != static_cast<uint8_t>(ValueType::List)) throw EFilerError(std::string(texts::kInvalidFormat));
      ConvertObjectAfterList();
      return;
    }
    Write(ident);
    if (ident == kSameListIdent || ident == kUndoSaveListIdent) {
      Write(": ");
      Write(in_.ReadShortStrView());
      Write("<");
      ConvertItems(ident == kUndoSaveListIdent);
      Write(">");
    }
  }

  // items -> ([Integer(index)] [ShortStr(class)] List property* Null)* Null
  void ConvertItems(bool withClassName) {
    NestingLevel level(in_.NestingDepth());
    ++level_;
    while (!in_.EndOfList()) {
      NewLine();
      Write("item");
      // The stream holds the index before the class name, but the text shows the class first, as
      // in "item = TItem [3]".
      std::optional<int32_t> index = in_.ReadItemIndex(withClassName);
      if (withClassName) {
        Write(" = ");
        Write(in_.ReadShortStrView());
      }
      if (index) {
        Write(" [");
        WriteInteger(*index);
        Write("]");
      }
      Write(kLineBreak);
      in_.ReadListBegin();
      ++level_;
      while (!in_.EndOfList()) ConvertProperty();
      in_.ReadByte();
      --level_;
      Indent();
      Write("end");
    }
    in_.ReadByte();
    --level_;
  }

  // Quoted runs of at most 64 bytes per line, "#" codes for control bytes and
  // quotes, " +" between lines.  A run never splits a GBK character.
  void ConvertString() {
    std::string s = in_.ReadRawString();
    if (s.empty()) {
      Write("''");
      return;
    }
    ++level_;
    // A string longer than one line starts on a fresh line below the property name.
    if (s.size() > kStringLineLength) NewLine();
    size_t i = 0;
    size_t lineStart = 0;
    while (i < s.size()) {
      bool lineFull = false;
      if (IsPlainByte(s[i])) {
        size_t runStart = i;
        while (i < s.size() && IsPlainByte(s[i])) {
          size_t next = i + GbkCharLength(s, i);
          // Stops before a character that would push the line past 64 bytes, but only once the run
          // holds a byte, so a run is never empty and a GBK character is never split.
          if (next - lineStart > kStringLineLength && i > runStart) {
            lineFull = true;
            break;
          }
          i = next;
          if (i - lineStart >= kStringLineLength) {
            lineFull = true;
            break;
          }
        }
        Write("'");
        Write(std::string_view(s).substr(runStart, i - runStart));
        Write("'");
      } else {
        Write("#");
        WriteInteger(static_cast<uint8_t>(s[i]));
        ++i;
        // lineStart counts source bytes, not output characters, so #13 uses one byte of the line's
        // 64.
        lineFull = i - lineStart >= kStringLineLength;
      }
      // The " +" break is written only while bytes remain. For example, 70 plain bytes give a run
      // of 64, then " +", then a run of 6.
      if (lineFull && i < s.size()) {
        Write(" +");
        NewLine();
        lineStart = i;
      }
    }
    --level_;
  }

  // binary -> Binary count:uint32 bytes, shown "{" hex, 32 bytes per line "}"
  void ConvertBinary() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    in_.ReadByte();
    std::string_view bytes = in_.ReadRawBytes(in_.ReadUInt32());
    Write("{");
    ++level_;
    // Fewer than 32 bytes stay inline, as {0A1B}. With 32 or more, every 32-byte chunk goes on its
    // own line, so 40 bytes give lines of 32 and 8.
    bool multiLine = bytes.size() >= kBinaryLineLength;
    for (size_t start = 0; start < bytes.size(); start += kBinaryLineLength) {
      if (multiLine) NewLine();
      for (char c : bytes.substr(start, kBinaryLineLength)) {
        out_.push_back(kHex[static_cast<uint8_t>(c) >> 4]);
        out_.push_back(kHex[static_cast<uint8_t>(c) & 15]);
      }
    }
    --level_;
    Write("}");
  }

  // set -> Set ShortStr* "", shown "[a, b]"
  void ConvertSet() {
    in_.ReadByte();
    Write("[");
    bool first = true;
    // An empty short string ends the names; when no names come before it, the set shows as "[]".
    for (std::string_view name = in_.ReadShortStrView(); !name.empty(); name = in_.ReadShortStrView()) {
      if (!first) Write(", ");
      Write(name);
      first = false;
    }
    Write("]");
  }

  ValueReader in_;
  std::string& out_;
  const ObjectTextOptions& options_;
  int level_ = 0;  // indentation, two spaces each
};

}  // namespace

void ObjectBinaryToText(std::string_view binary, std::string& text) {
  ObjectBinaryToText(binary, text, ObjectTextOptions{});
}

void ObjectBinaryToText(std::string_view binary, std::string& text, const ObjectTextOptions& options) {
  BinaryToText(binary, text, options).ConvertRoot();
}

bool LooksLikeObjectStream(std::string_view bytes) {
  // Needs at least five bytes: the List byte, then the four signature bytes.
  return bytes.size() >= 5 && bytes[0] == static_cast<char>(ValueType::List) && bytes.substr(1, 4) == kSignature;
}

}  // namespace vornak
