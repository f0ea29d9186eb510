// ObjectTextToBinary: the text form read back into an object stream.
#include <limits>

#include "persist/text/extended_text.h"
#include "persist/stream/object_text.h"
#include "persist/text/persist_texts.h"
#include "persist/stream/text_parser.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

class TextToBinary {
 public:
  TextToBinary(std::string_view text, std::string& binary) : in_(text), out_(binary) {}

  // The nesting limit's error gets the line of the token that went too deep.
  void ConvertRoot() {
    try {
      ConvertObject();
    } catch (const ENestingTooDeep&) {
      in_.Error(texts::kNestingTooDeep);
    }
  }

 private:
  // object -> ("object" | "inherited") ":" class [listFraming] property* "end"
  void ConvertObject() {
    NestingLevel level(depth_);
    if (!in_.IsSymbol("inherited")) in_.CheckSymbol("object");
    in_.Next();
    in_.CheckChar(':');
    in_.Next();
    in_.CheckKind(TokenKind::Symbol);
    out_.WriteListBegin();
    out_.WriteSignature();
    out_.WriteShortStr(ShortName(in_.Text()));
    in_.Next();
    if (AtListFraming()) ConvertListFraming();
    while (!AtEndOfBody()) ConvertProperty();
    in_.CheckSymbol("end");
    out_.WriteListEnd();
    in_.Next();
  }

  bool AtEndOfBody() const {
    return in_.Kind() == TokenKind::End || in_.IsSymbol("end") || in_.IsSymbol("object") ||
           in_.IsSymbol("inherited");
  }

  bool AtListFraming() {
    return (in_.IsSymbol(kSameListIdent) || in_.IsSymbol(kUndoSaveListIdent)) && in_.PeekChar() == ':';
  }

  // property -> name ("." name)* "=" value
  void ConvertProperty() {
    out_.WriteShortStr(ShortName(ReadDottedName()));
    in_.CheckChar('=');
    in_.Next();
    ConvertValue();
  }

  // The stream keeps names in short strings of at most 255 bytes: a longer
  // one would be cut, and the cut text might not even read back.
  std::string_view ShortName(std::string_view name) const {
    if (name.size() > kMaxShortStrBytes) in_.Error(texts::kNameTooLong);
    return name;
  }

  std::string ReadDottedName() {
    in_.CheckKind(TokenKind::Symbol);
    std::string name = in_.Text();
    in_.Next();
    while (in_.IsChar('.')) {
      in_.Next();
      in_.CheckKind(TokenKind::Symbol);
      name += '.';
      name += in_.Text();
      in_.Next();
    }
    return name;
  }

  // value -> string ("+" string)* | integer | float | ["-"] ("INF" | "NAN")
  //        | "object" object
  //        | listFraming | ident ("." ident)* | "(" value* ")"
  //        | "<" item* ">" | "[" names "]" | "{" hex "}"
  void ConvertValue() {
    switch (in_.Kind()) {
      case TokenKind::String: out_.WriteRawString(ReadCombinedString()); break;
      case TokenKind::Integer: ConvertInteger(); break;
      case TokenKind::Float:
        out_.WriteExtended(in_.FloatValue());
        in_.Next();
        break;
      case TokenKind::Symbol: ConvertSymbolValue(); break;
      case TokenKind::Char: ConvertBracketedValue(); break;
      case TokenKind::End: in_.Error(texts::kInvalidPropertyValue);
    }
  }

  // An integer too wide for 32 bits keeps its value as an Extended.
  void ConvertInteger() {
    int32_t value = 0;
    if (in_.IntegerValue(value))
      out_.WriteInteger(value);
    else
      out_.WriteExtended(in_.FloatValue());
    in_.Next();
  }

  std::string ReadCombinedString() {
    std::string text = in_.Text();
    in_.Next();
    while (in_.IsChar('+')) {
      in_.Next();
      in_.CheckKind(TokenKind::String);
      text += in_.Text();
      in_.Next();
    }
    return text;
  }

  // The framing names are never plain identifiers: the stream would read
  // them as the start of a framing.  "INF" and "NAN" are the floats that
  // the text form writes so.
  void ConvertSymbolValue() {
    if (IsNonFiniteFloat()) {
      ConvertNonFiniteFloat(false);
    } else if (in_.IsSymbol("object")) {
      out_.WriteIdent(kPersistentIdent);
      ConvertObject();
    } else if (in_.IsSymbol(kSameListIdent) || in_.IsSymbol(kUndoSaveListIdent)) {
      ConvertListFraming();
    } else if (in_.IsSymbol(kPersistentIdent)) {
      in_.Error(texts::kInvalidPropertyValue);
    } else {
      out_.WriteIdent(ShortName(ReadDottedName()));
    }
  }

  bool IsNonFiniteFloat() const {
    return in_.Kind() == TokenKind::Symbol && (in_.Text() == kInfinityText || in_.Text() == kNotANumberText);
  }

  // float -> ["-"] ("INF" | "NAN"), as FloatToText writes them
  void ConvertNonFiniteFloat(bool negative) {
    if (!IsNonFiniteFloat()) in_.Error(texts::kInvalidPropertyValue);
    Extended value = in_.Text() == kInfinityText ? std::numeric_limits<Extended>::infinity()
                                                 : std::numeric_limits<Extended>::quiet_NaN();
    out_.WriteExtended(negative ? -value : value);
    in_.Next();
  }

  void ConvertBracketedValue() {
    switch (in_.Char()) {
      case '-':
        in_.Next();
        ConvertNonFiniteFloat(true);
        break;
      case '(': ConvertList(); break;
      case '<':
        in_.Next();
        out_.WriteValueType(ValueType::Collection);
        ConvertItems(false);
        break;
      case '[': ConvertSet(); break;
      case '{': out_.WriteBinary(in_.ReadHexBinary()); break;
      default: in_.Error(texts::kInvalidPropertyValue);
    }
  }

  // list -> "(" value* ")"
  void ConvertList() {
    NestingLevel level(depth_);
    in_.Next();
    out_.WriteListBegin();
    while (!in_.IsChar(')')) ConvertValue();
    out_.WriteListEnd();
    in_.Next();
  }

  // set -> "[" [name ("," name)*] "]"
  void ConvertSet() {
    in_.Next();
    out_.WriteValueType(ValueType::Set);
    if (!in_.IsChar(']')) {
      for (;;) {
        if (in_.Kind() != TokenKind::Integer) in_.CheckKind(TokenKind::Symbol);
        out_.WriteShortStr(ShortName(in_.Text()));
        in_.Next();
        if (in_.IsChar(']')) break;
        in_.CheckChar(',');
        in_.Next();
      }
    }
    out_.WriteShortStr("");
    in_.Next();
  }

  // listFraming -> ("vaSameList" | "vaUndoSaveList") ":" class "<" item* ">"
  void ConvertListFraming() {
    bool undoSave = in_.IsSymbol(kUndoSaveListIdent);
    out_.WriteIdent(undoSave ? kUndoSaveListIdent : kSameListIdent);
    in_.Next();
    in_.CheckChar(':');
    in_.Next();
    in_.CheckKind(TokenKind::Symbol);
    out_.WriteShortStr(in_.Text());
    in_.Next();
    in_.CheckChar('<');
    in_.Next();
    ConvertItems(undoSave);
  }

  // item -> "item" ["=" class] ["[" integer "]"] property* "end"; items end at ">"
  void ConvertItems(bool withClassName) {
    NestingLevel level(depth_);
    while (!in_.IsChar('>')) {
      in_.CheckSymbol("item");
      in_.Next();
      std::string className;
      if (withClassName) {
        in_.CheckChar('=');
        in_.Next();
        in_.CheckKind(TokenKind::Symbol);
        className = in_.Text();
        in_.Next();
      }
      if (in_.IsChar('[')) ConvertItemIndex();
      if (withClassName) out_.WriteShortStr(className);
      out_.WriteListBegin();
      while (!in_.IsSymbol("end")) ConvertProperty();
      out_.WriteListEnd();
      in_.Next();
    }
    out_.WriteListEnd();
    in_.Next();
  }

  // index -> "[" integer "]"
  void ConvertItemIndex() {
    in_.Next();
    int32_t index = 0;
    if (!in_.IntegerValue(index)) in_.Error(texts::kNumberExpected);
    out_.WriteInteger(index);
    in_.Next();
    in_.CheckChar(']');
    in_.Next();
  }

  TextParser in_;
  ValueWriter out_;
  int depth_ = 0;  // see NestingLevel
};

}  // namespace

void ObjectTextToBinary(std::string_view text, std::string& binary) {
  TextToBinary(text, binary).ConvertRoot();
}

}  // namespace vornak
