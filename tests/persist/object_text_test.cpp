// The converters between the object stream and its text form.
#include "persist/stream/object_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "persist/text/errors.h"
#include "persist/text/text_codec.h"
#include "persist/stream/text_parser.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// Test texts are written in UTF-8 with "\n"; the text form is GBK with CR LF.
std::string TextForm(std::string_view utf8) {
  // A CR goes in before every LF, so a text already holding CR LF would get a second CR; the
  // result is then converted to GBK.
  std::string crlf;
  for (char c : utf8) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return Utf8ToGbk(crlf);
}

std::string ToText(std::string_view binary) {
  std::string text;
  ObjectBinaryToText(binary, text);
  return text;
}

std::string ToBinary(std::string_view text) {
  std::string binary;
  ObjectTextToBinary(text, binary);
  return binary;
}

// The start of a root object of class "T" and its first property name.
std::string RootWithProperty(std::string_view name) {
  // The name's length goes into one byte in front of it, so for "A" the result is 9 bytes; the
  // helper only suits names up to 255 bytes.
  return "\x01TPF0\x01T" + std::string(1, static_cast<char>(name.size())) + std::string(name);
}

// Values from 128 to 255 wrap into negative chars, which keeps their byte pattern.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// The opening of the built-in default project, closed after its first floor.
std::string DefaultProjectOpening(std::string_view cgValue) {
  // Each name follows a byte holding its length, as "\x0E" before the 14-byte TGjProjectFile.
  // Literals such as "\x07" "Caption" are split because C and 9 are hex digits, which the escape
  // would otherwise swallow.
  std::string s = Bytes({0x01}) + "TPF0" + "\x0ETGjProjectFile" + "\x09GjProject" + "\x07\x0CvaPersistent" +
                  Bytes({0x01}) + "TPF0" + "\x0ATGjProject" + "\x07" "Caption" +
                  Bytes({0x06, 0x04, 0xB1, 0xE0, 0xBA, 0xC5}) + "\x07Version" + Bytes({0x02, 0x01}) +
                  "\x07SysData" + "\x07\x0CvaPersistent" + Bytes({0x01}) + "TPF0" + "\x0BTSysIniData" +
                  "\x04Gcsm" + "\x07\x0CvaPersistent" + Bytes({0x01}) + "TPF0" + "\x13TProjectDescription" +
                  "\x02Rq" + "\x06\x07" "99-5-20" + Bytes({0x00}) + "\x05" "Csbhk" + "\x07\x0AvaSameList" +
                  "\x06TCsbhk" + Bytes({0x01}) + "\x03" "Csh" + Bytes({0x02, 0x01}) + "\x04" "Chsm" +
                  Bytes({0x06, 0x06, 0xB5, 0xDA, 0xD2, 0xBB, 0xB2, 0xE3}) + "\x02" "Cg" + std::string(cgValue) +
                  "\x04Xtcs" + Bytes({0x02, 0x01});
  return s + Bytes({0x00, 0x00, 0x00, 0x00, 0x00});  // item, list, TSysIniData, TGjProject, root
}

// Each nested object's end is followed by a blank line, while a collection closes with "end>" on
// its last item's end line.
const char* const kDefaultProjectText =
    "object: TGjProjectFile\n"
    "  GjProject = object: TGjProject\n"
    "    Caption = '编号'\n"
    "    Version = 1\n"
    "    SysData = object: TSysIniData\n"
    "      Gcsm = object: TProjectDescription\n"
    "        Rq = '99-5-20'\n"
    "      end\n"
    "\n"
    "      Csbhk = vaSameList: TCsbhk<\n"
    "        item\n"
    "          Csh = 1\n"
    "          Chsm = '第一层'\n"
    "          Cg = 3300\n"
    "          Xtcs = 1\n"
    "        end>\n"
    "    end\n"
    "\n"
    "  end\n"
    "\n"
    "end\n";

TEST(ObjectText, DefaultProjectOpeningBecomesItsText) {
  // Cg written as a float value; it prints as 3300 with no point.
  std::string extended3300 = Bytes({0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xCE, 0x0A, 0x40});
  std::string binary = DefaultProjectOpening(extended3300);
  ASSERT_EQ(binary.size(), 0xF6u + 5);
  // Cg's name takes 3 bytes from 0xE1, so its value starts at 0xE4, the offset read below.
  EXPECT_EQ(binary.substr(0xE1, 3), "\x02" "Cg");
  EXPECT_EQ(ToText(binary), TextForm(kDefaultProjectText));
}

// A whole float has no point in the text form, so it comes back as an Integer
// value (3300 as vaInt16); every other byte is the same.
TEST(ObjectText, DefaultProjectTextBecomesItsBytes) {
  std::string int3300 = Bytes({0x03, 0xE4, 0x0C});
  std::string binary = ToBinary(TextForm(kDefaultProjectText));
  EXPECT_EQ(binary, DefaultProjectOpening(int3300));
  // ReadExtended on the integer-typed Cg value still gives 3300, so both forms carry the same
  // number.
  ValueReader cg(std::string_view(binary).substr(0xE4));
  EXPECT_EQ(cg.ReadExtended(), 3300.0L);
  EXPECT_EQ(ToText(binary), TextForm(kDefaultProjectText));
}

TEST(ObjectText, IntegersTakeTheSmallestWidth) {
  struct Case {
    const char* text;
    std::string value;
  } cases[] = {
      {"200", Bytes({0x03, 0xC8, 0x00})},
      {"-129", Bytes({0x03, 0x7F, 0xFF})},
      {"40000", Bytes({0x04, 0x40, 0x9C, 0x00, 0x00})},
      {"-128", Bytes({0x02, 0x80})},
      {"$FF", Bytes({0x03, 0xFF, 0x00})},
  };
  // A value that fits a signed byte, such as -128, takes one byte after its type; 200, -129 and
  // $FF (255) need two bytes, and 40000 needs four.
  for (const auto& c : cases) {
    std::string text = TextForm(std::string("object: T\n  A = ") + c.text + "\nend\n");
    // The zero byte after the value closes the root's property list.
    std::string expected = RootWithProperty("A") + c.value + std::string(1, '\0');
    EXPECT_EQ(ToBinary(text), expected) << c.text;
  }
}

TEST(ObjectText, LongStringSplitsIntoRunsOf64Bytes) {
  std::string value(300, 'x');
  std::string binary = RootWithProperty("S");
  ValueWriter(binary).WriteRawString(value);
  binary.push_back('\0');
  // RootWithProperty("S") is 9 bytes long, so the five bytes from offset 9 start the 300-byte
  // value.
  EXPECT_EQ(binary.substr(9, 5), Bytes({0x0C, 0x2C, 0x01, 0x00, 0x00}));

  // 300 bytes make four 64-byte runs and one of 44 (4 × 64 + 44 = 300), joined with " +" and
  // indented one step past the property.
  std::string run(64, 'x');
  std::string expected = "object: T\n  S = \n    '" + run + "' +\n    '" + run + "' +\n    '" + run + "' +\n    '" +
                         run + "' +\n    '" + std::string(44, 'x') + "'\nend\n";
  EXPECT_EQ(ToText(binary), TextForm(expected));
  EXPECT_EQ(ToBinary(ToText(binary)), binary);
}

// The apostrophe and the CR LF leave the quotes as #39, #13 and #10, and reading the text back
// restores the same bytes.
TEST(ObjectText, QuotesAndLineBreaksBecomeCodes) {
  std::string binary = RootWithProperty("S");
  ValueWriter(binary).WriteRawString("it's\r\nok");
  binary.push_back('\0');
  EXPECT_EQ(ToText(binary), TextForm("object: T\n  S = 'it'#39's'#13#10'ok'\nend\n"));
  EXPECT_EQ(ToBinary(ToText(binary)), binary);
}

TEST(ObjectText, RunsNeverSplitAGbkCharacter) {
  std::string value = "a";
  for (int i = 0; i < 50; ++i) value += Utf8ToGbk("编");
  std::string binary = RootWithProperty("S");
  ValueWriter(binary).WriteRawString(value);
  binary.push_back('\0');
  std::string text = ToText(binary);
  // The first line holds "a" and 31 characters (63 bytes); the 32nd would
  // straddle the 64th byte.
  std::string firstRun = "'a";
  for (int i = 0; i < 31; ++i) firstRun += Utf8ToGbk("编");
  firstRun += "' +\r\n";
  EXPECT_NE(text.find(firstRun), std::string::npos);
  EXPECT_TRUE(IsValidUtf8(GbkToUtf8(text)));
  EXPECT_EQ(GbkToUtf8(text).find("\xEF\xBF\xBD"), std::string::npos);
  // Reading the split runs back must rebuild every two-byte character whole.
  EXPECT_EQ(ToBinary(text), binary);
}

// Every value type and framing, with floats that are not whole numbers.
std::string EveryValueStream() {
  std::string out;
  ValueWriter w(out);
  // prop writes a property name; each "prop(...), w.Write..." pair uses the comma operator to
  // write the name and then its value.
  auto prop = [&](std::string_view name) { w.WriteShortStr(name); };
  w.WriteListBegin();
  w.WriteSignature();
  w.WriteShortStr("TRoot");
  prop("I8"), w.WriteInteger(-5);
  prop("I16"), w.WriteInteger(-300);
  prop("I32"), w.WriteInteger(-2147483647 - 1);
  prop("F1"), w.WriteExtended(0.1L);
  prop("F2"), w.WriteExtended(-1.25e-7L);
  // 3.3e4000 lies far past the double range, so only the extended value holds it.
  prop("F3"), w.WriteExtended(3.3e4000L);
  prop("F4"), w.WriteExtended(1e15L);
  prop("F5"), w.WriteExtended(std::numeric_limits<Extended>::infinity());
  prop("F6"), w.WriteExtended(-std::numeric_limits<Extended>::infinity());
  prop("F7"), w.WriteExtended(std::numeric_limits<Extended>::quiet_NaN());
  prop("S0"), w.WriteRawString("");
  prop("S1"), w.WriteRawString(Utf8ToGbk("变量'x'\t"));
  prop("S2"), w.WriteRawString(std::string(1000, 'q'));
  prop("B0"), w.WriteBoolean(false);
  prop("B1"), w.WriteBoolean(true);
  prop("N"), w.WriteIdent("nil");
  prop("Font.Color"), w.WriteIdent("clBlue");
  prop("Bin0"), w.WriteBinary("");
  prop("Bin1"), w.WriteBinary("\x01\xAB\xFF");
  prop("Bin2"), w.WriteBinary(std::string(70, '\x5A'));
  prop("Set0"), w.WriteSet({});
  prop("Set2"), w.WriteSet({"fsBold", "fsItalic"});
  prop("Items.Strings"), w.WriteListBegin(), w.WriteRawString("a"), w.WriteRawString(""), w.WriteListEnd();
  // A collection item may have an integer before its list begin, which the text shows as "item
  // [7]".
  prop("Coll"), w.WriteValueType(ValueType::Collection);
  w.WriteListBegin(), prop("X"), w.WriteInteger(1), w.WriteListEnd();
  w.WriteInteger(7), w.WriteListBegin(), w.WriteListEnd();
  w.WriteListEnd();
  // A same-class list names the item class once, then holds plain items, again with an optional
  // index before one.
  prop("Same"), w.WriteIdent(kSameListIdent), w.WriteShortStr("TCsbhk");
  w.WriteListBegin(), prop("Csh"), w.WriteInteger(10), w.WriteListEnd();
  w.WriteInteger(3), w.WriteListBegin(), prop("Csh"), w.WriteInteger(2), w.WriteListEnd();
  w.WriteListEnd();
  // An undo-save list writes each item's class name before it, with an optional index ahead of the
  // class name, shown as "item = TGjText [2]".
  prop("Undo"), w.WriteIdent(kUndoSaveListIdent), w.WriteShortStr("TFigures");
  w.WriteShortStr("TGjRadio"), w.WriteListBegin(), prop("Text"), w.WriteRawString("t"), w.WriteListEnd();
  w.WriteInteger(2), w.WriteShortStr("TGjText"), w.WriteListBegin(), w.WriteListEnd();
  w.WriteListEnd();
  prop("Inner"), w.WriteIdent(kPersistentIdent), w.WriteListBegin(), w.WriteSignature(), w.WriteShortStr("TInner");
  prop("Deeper"), w.WriteIdent(kPersistentIdent), w.WriteListBegin(), w.WriteSignature(), w.WriteShortStr("TList");
  // This list follows the class name with no property name, so it prints bare as "vaSameList:
  // TList<" inside Deeper.
  w.WriteIdent(kSameListIdent), w.WriteShortStr("TList");
  w.WriteListBegin(), w.WriteListEnd(), w.WriteListEnd();
  // These three ends close Deeper, Inner and the root, in that order.
  w.WriteListEnd();
  w.WriteListEnd();
  w.WriteListEnd();
  return out;
}

TEST(ObjectText, BinaryToTextToBinaryKeepsEveryByte) {
  std::string binary = EveryValueStream();
  std::string text = ToText(binary);
  EXPECT_EQ(ToBinary(text), binary) << text;
  // Text that came from a stream must also survive a second round unchanged.
  EXPECT_EQ(ToText(ToBinary(text)), text);
}

TEST(ObjectText, FramingsAndValuesLookAsDocumented) {
  std::string text = GbkToUtf8(ToText(EveryValueStream()));
  for (const char* line : {
           "  F1 = 0.1\r\n", "  F2 = -1.25E-7\r\n", "  F4 = 1E15\r\n", "  F5 = INF\r\n", "  F6 = -INF\r\n",
           "  F7 = NAN\r\n", "  S0 = ''\r\n",
           "  S1 = '变量'#39'x'#39#9\r\n", "  B0 = False\r\n", "  N = nil\r\n", "  Font.Color = clBlue\r\n",
           "  Bin0 = {}\r\n", "  Bin1 = {01ABFF}\r\n", "  Set0 = []\r\n", "  Set2 = [fsBold, fsItalic]\r\n",
           "  Items.Strings = (\r\n    'a'\r\n    '')\r\n",
           "  Coll = <\r\n    item\r\n      X = 1\r\n    end\r\n    item [7]\r\n    end>\r\n",
           "  Same = vaSameList: TCsbhk<\r\n    item\r\n      Csh = 10\r\n    end\r\n    item [3]\r\n",
           "  Undo = vaUndoSaveList: TFigures<\r\n    item = TGjRadio\r\n      Text = 't'\r\n    end\r\n"
           "    item = TGjText [2]\r\n    end>\r\n",
           "  Inner = object: TInner\r\n    Deeper = object: TList\r\n      vaSameList: TList<\r\n"
           "        item\r\n        end>\r\n    end\r\n\r\n  end\r\n\r\nend\r\n",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n---\n" << text;
  // Bin2's 70 bytes print 32 to a line as 64 hex digits: two full lines, then 6 bytes and the
  // closing brace.
  std::string hexLine;
  for (int i = 0; i < 32; ++i) hexLine += "5A";
  EXPECT_NE(text.find("  Bin2 = {\r\n    " + hexLine + "\r\n    " + hexLine + "\r\n    5A5A5A5A5A5A}\r\n"),
            std::string::npos);
}

// Text that leaves the program shows no password: a string property named
// "Password" at any depth (a long one split over lines too) becomes ''; other
// names and values that are not strings stay as they are.
TEST(ObjectText, BlankedPasswordsNeverShow) {
  const std::string secret(100, 'k');
  std::string text = TextForm("object: TGjProject\n  SysHead = object: TSysHeadData\n    Password = \n      '" +
                              secret.substr(0, 64) + "' +\n      '" + secret.substr(64) +
                              "'\n    DocVersion = '7.2'\n  end\n\n  SysHead.Password = 'abc'\n"
                              "  PasswordHint = 'shown'\n  password = 7\nend\n");
  std::string blanked;
  ObjectBinaryToText(ToBinary(text), blanked, ObjectTextOptions{.blankPasswords = true});
  // PasswordHint is another name and the lower-case password carries an integer, so neither is
  // blanked.
  EXPECT_EQ(blanked, TextForm("object: TGjProject\n  SysHead = object: TSysHeadData\n    Password = ''\n"
                              "    DocVersion = '7.2'\n  end\n\n  SysHead.Password = ''\n"
                              "  PasswordHint = 'shown'\n  password = 7\nend\n"));
  EXPECT_EQ(ToText(ToBinary(text)), text);  // by default the text is the stream's
}

// An undo-save item's index and a short class name start alike (byte 2, 3 or
// 4); a class name followed by List is read as a class name.
TEST(ObjectText, ShortItemClassNamesAreNotIndexes) {
  // Names as short as an index, and names with an index after them, must all come back unchanged.
  for (const char* item : {"item = TL", "item = LGj", "item = TFoo", "item = TLongClassNameOfTwentyOne", "item = TL [5]", "item = TGjText [300]"}) {
    std::string text = TextForm(std::string("object: T\n  U = vaUndoSaveList: TU<\n    ") + item +
                                "\n      A = 1\n    end>\nend\n");
    EXPECT_EQ(ToText(ToBinary(text)), text) << item;
  }
}

TEST(ObjectText, TruncatedStreamFailsCleanlyAtEveryCut) {
  std::string binary = EveryValueStream();
  // Every prefix, from empty to one byte short, must throw an Error instead of producing text.
  for (size_t cut = 0; cut < binary.size(); ++cut) {
    std::string text;
    EXPECT_THROW(ObjectBinaryToText(std::string_view(binary).substr(0, cut), text), Error) << cut;
  }
}

TEST(ObjectText, TruncatedTextFailsCleanlyAtEveryCut) {
  std::string text = ToText(EveryValueStream());
  size_t lastEnd = text.rfind("end");
  // Cuts stop before lastEnd + 3, so the longest prefix ends in "en"; the trailing CR LF after the
  // final end is not cut into.
  for (size_t cut = 0; cut < lastEnd + 3; ++cut) {
    std::string binary;
    EXPECT_THROW(ObjectTextToBinary(std::string_view(text).substr(0, cut), binary), EParserError) << cut;
  }
}

TEST(ObjectText, BadStreamsGiveTheSystemsMessages) {
  struct Case {
    std::string binary;
    const char* message;
  } cases[] = {
      {"", "Stream read error"},
      {"\x01TPF1\x01T", "Invalid stream format"},
      {"\x06TPF0\x01T", "Invalid stream format"},
      {RootWithProperty("A") + "\x20", "Invalid stream format"},
      {RootWithProperty("A") + "\x0C\xFF\xFF\xFF\xFF", "Stream read error"},
      {RootWithProperty("A") + "\x0A\xFF\xFF\xFF\x7F", "Stream read error"},
      {RootWithProperty("A") + std::string(1, '\0'), "Invalid property value"},
      {RootWithProperty("A") + "\x07\x0CvaPersistent\x01TPF9", "Invalid stream format"},
      {RootWithProperty("A") + std::string(100000, '\x01'), "数据嵌套太深"},
  };
  // Empty input and a length claiming more bytes than remain give the read error; a wrong
  // signature or first byte or an unknown value byte gives the format error; a zero byte where the
  // value belongs gives the property error; 100000 repeats of the byte that starts each object
  // give the nesting message.
  for (const auto& c : cases) {
    std::string text;
    try {
      ObjectBinaryToText(c.binary, text);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(ObjectText, BadTextsGiveTheLineOfTheFault) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "这里应是object（第1行）"},
      {"thing: T\nend\n", "这里应是object（第1行）"},
      {"object T\nend\n", "这里应是':'（第1行）"},
      {"object: T\n  A 1\nend\n", "这里应是'='（第2行）"},
      {"object: T\n  A = 1\n\n  B = ]\nend\n", "Invalid property value（第4行）"},
      {"object: T\n  A = 'abc\nend\n", "字符串常量有误（第2行）"},
      {"object: T\n  A = #300\nend\n", "字符串常量有误（第2行）"},
      {"object: T\n  A = 'a' + 1\nend\n", "这里应是字符串（第2行）"},
      {"object: T\n  A = {\n  0F1}\nend\n", "二进制值有误（第3行）"},
      {"object: T\n  A = 1.2.3\nend\n", "'1.2.3'不是有效的浮点数（第2行）"},
      {"object: T\n  A = [a b]\nend\n", "这里应是','（第2行）"},
      {"object: T\n  A = vaSameList: TL<\n    thing\n  >\nend\n", "这里应是item（第3行）"},
      {"object: T\n  A = vaUndoSaveList: TL<\n    item\n    end>\nend\n", "这里应是'='（第4行）"},
      {"object: T\n  A = <\n    item [x]\n    end>\nend\n", "这里应是数字（第3行）"},
      {"object: T\n  A = 1\n", "这里应是end（第3行）"},
      {"object: T\n  . = 1\nend\n", "这里应是标识符（第2行）"},
  };
  // Names the stream would have to cut: a class, a property path, an
  // identifier value (cut after its dot, it no longer read back), a set name.
  const std::string n255(255, 'n'), n256(256, 'n');
  // These come to 256, 261 (200 + 1 + 60), 256 (250 + 1 + 5) and 256 bytes, each one past the 255
  // limit.
  const std::string tooLong[] = {
      "object: " + n256 + "\nend\n",
      "object: T\n  " + std::string(200, 'a') + "." + std::string(60, 'b') + " = 1\nend\n",
      "object: T\n  A = " + std::string(250, 'x') + ".yyyyy\nend\n",
      "object: T\n  A = [a, " + n256 + "]\nend\n",
  };
  for (const std::string& text : tooLong) {
    std::string binary;
    try {
      ObjectTextToBinary(text, binary);
      ADD_FAILURE() << "no error for " << text;
    } catch (const EParserError& e) {
      EXPECT_NE(std::string(e.what()).find("名称超过255字节（第"), std::string::npos) << e.what();
    }
  }
  std::string fits, back;
  // A 255-byte class name and a 255-byte identifier are accepted and read back unchanged.
  ObjectTextToBinary("object: " + n255 + "\n  A = " + n255 + "\nend\n", fits);  // 255 bytes still fit
  ObjectBinaryToText(fits, back);
  EXPECT_NE(back.find("A = " + n255 + "\r\n"), std::string::npos);
  for (const auto& c : cases) {
    std::string binary;
    try {
      ObjectTextToBinary(TextForm(c.text), binary);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const EParserError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(ObjectText, DeepTextNestingIsRefused) {
  // The text is already in CR LF form; 100000 nested opening parentheses must end in EParserError.
  std::string text = "object: T\r\n  A = " + std::string(100000, '(');
  std::string binary;
  EXPECT_THROW(ObjectTextToBinary(text, binary), EParserError);
}

TEST(ObjectText, TextKeywordsIgnoreLetterCase) {
  // Keywords in any letter case, and blanks around a property path's dot, must give the same bytes
  // as the lower-case text.
  std::string text = TextForm(
      "OBJECT: T\n  A = Object: TB\n  END\n  L = VASAMELIST: TL<\n    ITEM\n    End>\n  Font . Color = clRed\nEnd\n");
  std::string expected = ToBinary(TextForm(
      "object: T\n  A = object: TB\n  end\n  L = vaSameList: TL<\n    item\n    end>\n  Font.Color = clRed\nend\n"));
  EXPECT_EQ(ToBinary(text), expected);
}

}  // namespace
}  // namespace vornak
