// TTxWriter and TTxReader on a small class tree: the writing rules, tolerant
// reading, the framings, inline paths and identifier mappings.
#include <gtest/gtest.h>

#include "persist/text/errors.h"
#include "persist/stream/ident_maps.h"
#include "persist/stream/object_text.h"
#include "persist/stream/text_parser.h"
#include "persist/text/text_codec.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"
#include "stream_test_classes.h"

namespace vornak::test {
namespace {

class TxStream : public testing::Test {
 protected:
  // RegisterTestClasses registers only on its first call, so calling it before every test is
  // harmless.
  void SetUp() override { RegisterTestClasses(); }
};

std::string Write(const TPersistent& obj) {
  std::string out;
  // The binary stream written here is the form that TTxReader reads and that ObjectBinaryToText
  // converts.
  TTxWriter(out).WriteObject(obj);
  return out;
}

// The text form as UTF-8 with "\n" line ends, for readable expectations.
std::string TextOf(std::string_view binary) {
  std::string text;
  // ObjectBinaryToText gives GBK text with CRLF line ends. Removing every '\r' does not touch
  // string values, because a CR inside a value is written as #13 (see Note in the layout test).
  ObjectBinaryToText(binary, text);
  std::string utf8 = GbkToUtf8(text);
  std::erase(utf8, '\r');
  return utf8;
}

std::string BinaryOf(std::string_view utf8Text) {
  std::string binary;
  // The UTF-8 text is converted to GBK before parsing, matching the encoding that
  // ObjectBinaryToText produces.
  ObjectTextToBinary(Utf8ToGbk(utf8Text), binary);
  return binary;
}

TTestFloor& AddFloor(TTestDoc& doc, const std::string& caption, int32_t csh, Extended cg) {
  // AddNew creates an item of the list's item class, set to TTestFloor in the TTestFloorList
  // constructor, so the static_cast holds.
  auto& floor = static_cast<TTestFloor&>(*doc.Floors.AddNew());
  floor.SetCaption(caption);
  floor.Csh = csh;
  floor.Chsm = "第" + caption + "层";
  floor.Cg = cg;
  // The caption is set after the floor is already in the sorted list, so the list is told about
  // the change and can place the floor by its caption.
  doc.Floors.ItemCaptionChanged(floor);
  return floor;
}

// A document that uses every kind of value.
std::unique_ptr<TTestDoc> SampleDoc() {
  // Several values are chosen to differ from a fresh TTestDoc so that they must be written. Active
  // false differs from its true default, and Ratio 0 and an empty Title differ from the fresh 1.5
  // and non-empty title. Options 0b101 sets bits 0 and 2, opA and opC. Cursor -21 is written as
  // crHandPoint.
  auto doc = std::make_unique<TTestDoc>();
  doc->SetCaption("综合楼");
  doc->Version = 200;
  doc->Active = false;
  doc->Ratio = 0;
  doc->Title = "";
  doc->Note = "it's\r\nok";
  doc->Kind = tkSlab;
  doc->Options = 0b101;
  doc->Color = colors::clBlue;
  doc->Cursor = -21;
  doc->Mark = 'Z';
  // The floors are added in the order "2", "10", "1" so that the written order shows the list's
  // sorting.
  AddFloor(*doc, "2", 2, 3000.5L);
  AddFloor(*doc, "10", 10, 2900);
  AddFloor(*doc, "1", 1, 3300);
  auto text = std::make_unique<TTestText>();
  text->Text = "变量";
  text->Font.SetCharset(134);
  text->Font.SetColor(colors::clRed);
  text->Font.SetStyle(fsBold | fsUnderline);
  text->PPen.SetWidth(3);
  doc->Figures.Add(std::move(text));
  auto line = std::make_unique<TTestLine>();
  line->SetCaption("L1");
  line->Qd.x = 222;
  line->Qd.y = -0.25L;
  doc->Figures.Add(std::move(line));
  doc->Origin.x = 12.5L;
  doc->Cysz.SetLines({"TCDj=8000", "ShxsL10=1.02"});
  // The length is passed explicitly because the data holds a NUL byte, where a plain literal would
  // end.
  doc->Pic.SetData(std::string("\x89PNG\0\x01", 6));
  return doc;
}

TEST_F(TxStream, SmallClassTreeRoundTrips) {
  auto doc = SampleDoc();
  std::string binary = Write(*doc);
  TTxReader reader(binary);
  // ReadRoot() with no argument creates the root from the class name in the stream.
  std::unique_ptr<TPersistent> read = reader.ReadRoot();
  EXPECT_TRUE(reader.DroppedErrors().empty());
  auto* copy = dynamic_cast<TTestDoc*>(read.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Caption(), "综合楼");
  EXPECT_EQ(copy->Version, 200);
  EXPECT_FALSE(copy->Active);
  EXPECT_EQ(copy->Ratio, 0);
  EXPECT_EQ(copy->Title, "");
  EXPECT_EQ(copy->Note, "it's\r\nok");
  EXPECT_EQ(copy->Kind, tkSlab);
  EXPECT_EQ(copy->Options, 0b101);
  EXPECT_EQ(copy->Color, colors::clBlue);
  EXPECT_EQ(copy->Cursor, -21);
  EXPECT_EQ(copy->Mark, 'Z');
  ASSERT_EQ(copy->Floors.Count(), 3);
  // Index 2 holds caption "2" because the sorted order is "1", "10", "2".
  auto& floor = *copy->Floors.ItemAs<TTestFloor>(2);
  EXPECT_EQ(floor.Caption(), "2");
  EXPECT_EQ(floor.Chsm, "第2层");
  EXPECT_EQ(floor.Cg, 3000.5L);
  // A read item's owner is the list that holds it, not the document.
  EXPECT_EQ(floor.Owner(), &copy->Floors);
  ASSERT_EQ(copy->Figures.Count(), 2);
  auto* text = copy->Figures.ItemAs<TTestText>(0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text, "变量");
  EXPECT_EQ(text->Font.Charset(), 134);
  EXPECT_EQ(text->Font.Color(), colors::clRed);
  EXPECT_EQ(text->Font.Style(), fsBold | fsUnderline);
  EXPECT_EQ(text->PPen.Width(), 3);
  auto* line = copy->Figures.ItemAs<TTestLine>(1);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Qd.x, 222);
  EXPECT_EQ(line->Qd.y, -0.25L);
  EXPECT_EQ(copy->Origin.x, 12.5L);
  EXPECT_EQ(copy->Cysz.Lines(), (std::vector<std::string>{"TCDj=8000", "ShxsL10=1.02"}));
  EXPECT_EQ(copy->Pic.Data(), doc->Pic.Data());
  // Writing the copy again must give identical bytes. This checks that reading loses nothing the
  // writer would emit.
  EXPECT_EQ(Write(*copy), binary);
  // The text form reads back to the same tree as well.
  std::string viaText;
  // Converting to text and back, then reading and rewriting, must again give the same bytes.
  ObjectBinaryToText(binary, viaText);
  std::string back;
  ObjectTextToBinary(viaText, back);
  TTxReader textReader(back);
  EXPECT_EQ(Write(*textReader.ReadRoot()), binary);
}

TEST_F(TxStream, WrittenTextShowsTheDocumentedLayout) {
  // The beginning of the text is compared exactly. The later sections are searched for as
  // fragments, so the test does not depend on their exact positions.
  std::string text = TextOf(Write(*SampleDoc()));
  const char* expected =
      "object: TTestDoc\n"
      "  Caption = '综合楼'\n"
      "  Version = 200\n"
      "  Active = False\n"
      "  Ratio = 0\n"
      "  Title = ''\n"
      "  Note = 'it'#39's'#13#10'ok'\n"
      "  Kind = tkSlab\n"
      "  Options = [opA, opC]\n"
      "  Color = clBlue\n"
      "  Cursor = crHandPoint\n"
      "  Mark = 'Z'\n"
      "  Floors = vaSameList: TTestFloorList<\n"
      "    item\n"
      "      Caption = '1'\n"
      "      Csh = 1\n"
      "      Chsm = '第1层'\n"
      "      Cg = 3300\n"
      "    end\n"
      "    item\n"
      "      Caption = '10'\n";
  EXPECT_EQ(text.substr(0, std::string(expected).size()), expected) << text;
  for (const char* part : {
           "  Figures = vaUndoSaveList: TTestFigures<\n"
           "    item = TTestText\n"
           "      Text = '变量'\n"
           "      Font.Charset = GB2312_CHARSET\n"
           "      Font.Color = clRed\n"
           "      Font.Height = -11\n"
           "      Font.Name = '宋体'\n"
           "      Font.Style = [fsBold, fsUnderline]\n"
           "      PPen.Width = 3\n"
           "    end\n"
           "    item = TTestLine\n"
           "      Caption = 'L1'\n"
           "      Qd = object: TTestPoint\n"
           "        x = 222\n"
           "        y = -0.25\n"
           "      end\n"
           "\n"
           "    end>\n",
           "  Origin = object: TTestPoint\n    x = 12.5\n  end\n\n",
           "  Cysz.Strings = (\n    'TCDj=8000'\n    'ShxsL10=1.02')\n",
           "  Pic.Data = {89504E470001}\n",
       })
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n---\n" << text;
}

// A fresh document has Active true, equal to its declared default, so the name does not appear at
// all. Once it is false, the name and its value are found in the binary.
TEST_F(TxStream, DefaultTrueBooleanIsWrittenOnlyWhenFalse) {
  TTestDoc doc;
  EXPECT_EQ(TextOf(Write(doc)).find("Active"), std::string::npos);
  doc.Active = false;
  std::string binary = Write(doc);
  std::string expected = std::string("\x06" "Active") + '\x08';
  EXPECT_NE(binary.find(expected), std::string::npos);
}

TEST_F(TxStream, IntegersTakeTheSmallestWidth) {
  // Each value lies just outside a narrower range: 200 is above 127 and -129 is below -128, so
  // they leave the signed 8-bit form. 40000 is above 32767, so it leaves the 16-bit form. The
  // payload lengths of 3 and 5 bytes show which form was chosen.
  struct Case {
    int32_t value;
    std::string bytes;
  } cases[] = {{200, std::string("\x03\xC8\x00", 3)},
               {-129, "\x03\x7F\xFF"},
               {40000, std::string("\x04\x40\x9C\x00\x00", 5)}};
  for (const auto& c : cases) {
    TTestDoc doc;
    doc.Version = c.value;
    std::string binary = Write(doc);
    EXPECT_NE(binary.find("\x07Version" + c.bytes), std::string::npos) << c.value;
    TTestDoc read;
    // ReadRoot(read) fills an existing object instead of creating one.
    TTxReader(binary).ReadRoot(read);
    EXPECT_EQ(read.Version, c.value);
  }
}

// A zero float or empty string is left out only when a fresh object has the
// same value; otherwise reading would bring back the fresh value.
TEST_F(TxStream, ZeroAndEmptyAreWrittenWhenTheFreshObjectDiffers) {
  TTestDoc doc;
  std::string fresh = TextOf(Write(doc));
  EXPECT_EQ(fresh.find("Zero"), std::string::npos);
  EXPECT_EQ(fresh.find("Note"), std::string::npos);
  // Ratio 1.5 is written even though no default was declared for it, because a float is left out
  // only when it is zero.
  EXPECT_NE(fresh.find("Ratio = 1.5"), std::string::npos);
  // If Ratio 0 and the empty Title were left out, reading would leave the fresh values 1.5 and the
  // default title in place.
  doc.Ratio = 0;
  doc.Title = "";
  std::string binary = Write(doc);
  TTestDoc read;
  TTxReader(binary).ReadRoot(read);
  EXPECT_EQ(read.Ratio, 0);
  EXPECT_EQ(read.Title, "");
}

TEST_F(TxStream, PropertiesTheClassNoLongerHasAreSkipped) {
  // The input covers four cases. Gone is an unknown property, and Origin.Gone is an unknown
  // property reached through a path. Version.Sub is a path through a non-object property, and Old
  // is an unknown property holding a list value inside a list item.
  std::string binary = BinaryOf(
      "object: TTestDoc\n"
      "  Gone = 5\n"
      "  Version = 7\n"
      "  Origin.Gone = object: TTestPoint\n    x = 1\n  end\n"
      "  Version.Sub = 1\n"
      "  Floors = vaSameList: TTestFloorList<\n"
      "    item\n      Caption = '3'\n      Old = (1 2 'x')\n      Csh = 3\n    end>\n"
      "  Title = 'kept'\n"
      "end\n");
  TTestDoc doc;
  TTxReader reader(binary);
  reader.ReadRoot(doc);
  EXPECT_EQ(doc.Version, 7);
  EXPECT_EQ(doc.Title, "kept");
  ASSERT_EQ(doc.Floors.Count(), 1);
  EXPECT_EQ(doc.Floors.ItemAs<TTestFloor>(0)->Csh, 3);
  // Each error is recorded in order and reading goes on. An item's message names the item's own
  // class, TTestFloor, not the document path.
  EXPECT_EQ(reader.DroppedErrors(),
            (std::vector<std::string>{"Error reading TTestDoc.Gone: Property does not exist",
                                      "Error reading TTestDoc.Origin.Gone: Property does not exist",
                                      "Error reading TTestDoc.Version.Sub: Invalid property path",
                                      "Error reading TTestFloor.Old: Property does not exist"}));
}

TEST_F(TxStream, InvalidValuesAreDroppedAndReadingGoesOn) {
  std::string binary = BinaryOf(
      "object: TTestDoc\n"
      "  Version = 'text'\n"
      "  Kind = tkNone\n"
      "  Options = [opA, opX, opC]\n"
      "  Color = clNoSuchColour\n"
      "  Origin = 5\n"
      "  Cysz.Strings = (1 2)\n"
      "  Pic.Data = 'x'\n"
      "  Active = False\n"
      "  Ratio = 2\n"
      "  Cursor = crSize\n"
      "end\n");
  TTestDoc doc;
  TTxReader reader(binary);
  reader.ReadRoot(doc);
  // The seven dropped values are Version, Kind, Options, Color, Origin, Cysz.Strings and Pic.Data.
  // Active, Ratio and Cursor read normally.
  EXPECT_EQ(reader.DroppedErrors().size(), 7u);
  EXPECT_EQ(reader.DroppedErrors()[0], "Error reading TTestDoc.Version: Invalid property value");
  // A dropped value leaves the field as it was: Version keeps the fresh value 1.
  EXPECT_EQ(doc.Version, 1);
  // One unknown member (opX) drops the whole set, so even opA and opC are not applied.
  EXPECT_EQ(doc.Options, 0);
  EXPECT_FALSE(doc.Active);
  EXPECT_EQ(doc.Ratio, 2);  // an integer value reads as a float
  // The identifier crSize reads as -22.
  EXPECT_EQ(doc.Cursor, -22);
}

TEST_F(TxStream, SortedSameListIsStoredInKeyOrder) {
  TTestDoc doc;
  // AddFloor gives every floor Csh 0 and Cg 0, so only the captions tell them apart.
  for (const char* caption : {"2", "10", "1"}) AddFloor(doc, caption, 0, 0);
  std::string text = TextOf(Write(doc));
  // Captions compare as text: "1" < "10" < "2".
  size_t first = text.find("Caption = '1'");
  size_t second = text.find("Caption = '10'");
  size_t third = text.find("Caption = '2'");
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  TTestDoc read;
  TTxReader(Write(doc)).ReadRoot(read);
  ASSERT_EQ(read.Floors.Count(), 3);
  EXPECT_EQ(read.Floors.Items(0)->GetCaption(), "1");
  EXPECT_EQ(read.Floors.Items(1)->GetCaption(), "10");
  EXPECT_EQ(read.Floors.Items(2)->GetCaption(), "2");
}

TEST_F(TxStream, UnregisteredClassesAreSkippedAsAWhole) {
  // An unregistered class is skipped with everything nested in it, including the known TTestPoint
  // under Deep. Origin.x therefore stays 0.
  std::string binary = BinaryOf(
      "object: TTestDoc\n"
      "  Origin = object: TNoSuchPoint\n    x = 1\n    Deep = object: TTestPoint\n    end\n  end\n"
      "  Version = 3\n"
      "  Floors = vaSameList: TNoSuchList<\n    item\n      Csh = 1\n    end>\n"
      "  Figures = vaUndoSaveList: TTestFigures<\n"
      "    item = TNoSuchFigure\n      Text = 'x'\n    end\n"
      "    item = TTestLine\n      Caption = 'kept'\n    end>\n"
      "  Title = 'after'\n"
      "end\n");
  TTestDoc doc;
  TTxReader reader(binary);
  reader.ReadRoot(doc);
  EXPECT_EQ(doc.Version, 3);
  EXPECT_EQ(doc.Origin.x, 0);
  // The list of an unknown class is dropped whole, so no floors are read.
  EXPECT_EQ(doc.Floors.Count(), 0);
  // Within the figures, only the unknown item is skipped, and the following TTestLine is kept.
  ASSERT_EQ(doc.Figures.Count(), 1);
  EXPECT_EQ(doc.Figures.Items(0)->GetCaption(), "kept");
  EXPECT_EQ(doc.Title, "after");
  // The message for an item names the list's class and the item's index, as Items[0].
  EXPECT_EQ(reader.DroppedErrors(),
            (std::vector<std::string>{"Error reading TTestDoc.Origin: Class TNoSuchPoint not found",
                                      "Error reading TTestDoc.Floors: Class TNoSuchList not found",
                                      "Error reading TTestFigures.Items[0]: Class TNoSuchFigure not found"}));
}

// An undo-save framing names each item's class: a typed list keeps only the
// items of its own class, so code may take every item as that class.
TEST_F(TxStream, ItemsOfAClassTheListDoesNotAcceptAreSkipped) {
  // The undo-save framing lets each item name its class, so a TTestLine can appear inside a
  // TTestFloorList here. A same-class framing gives no item class.
  std::string binary = BinaryOf(
      "object: TTestDoc\n"
      "  Floors = vaUndoSaveList: TTestFloorList<\n"
      "    item = TTestLine\n      Caption = 'line'\n      Qd = object: TTestPoint\n      end\n    end\n"
      "    item = TTestFloor\n      Caption = 'kept'\n      Csh = 3\n    end>\n"
      "  Version = 4\n"
      "end\n");
  TTestDoc doc;
  TTxReader reader(binary);
  reader.ReadRoot(doc);
  ASSERT_EQ(doc.Floors.Count(), 1);
  ASSERT_NE(doc.Floors.ItemAs<TTestFloor>(0), nullptr);
  EXPECT_EQ(doc.Floors.ItemAs<TTestFloor>(0)->Csh, 3);
  EXPECT_EQ(doc.Version, 4);
  // The refused item is reported at index 0. The TTestFloor after it is still read as the list's
  // only item.
  EXPECT_EQ(reader.DroppedErrors(),
            (std::vector<std::string>{
                "Error reading TTestFloorList.Items[0]: TTestLine类的对象不能放入TTestFloorList"}));
}

// An object property takes only its declared class or a descendant: the
// setter would otherwise copy a foreign object into the held one.  The
// property is dropped with its value; the others read on.
TEST_F(TxStream, ObjectPropertiesRefuseClassesOutsideTheirDeclaredOne) {
  struct Case {
    const char* value;
    const char* dropped;
  };
  const Case cases[] = {
      {"  Origin = object: TTestFloor\n    Csh = 9\n  end\n",
       "Error reading TTestDoc.Origin: TTestFloor类的对象不是TTestPoint"},
      {"  Floors = vaUndoSaveList: TTestFigures<\n    item = TTestLine\n      Caption = 'x'\n    end>\n",
       "Error reading TTestDoc.Floors: TTestFigures类的对象不是TTestFloorList"},
      {"  Figures = vaSameList: TTestFloorList<\n    item\n      Csh = 2\n    end>\n",
       "Error reading TTestDoc.Figures: TTestFloorList类的对象不是TTestFigures"},
  };
  for (const Case& c : cases) {
    // Version follows the refused property, so reading it as 4 shows that reading went on after
    // the drop.
    std::string binary = BinaryOf(std::string("object: TTestDoc\n") + c.value + "  Version = 4\nend\n");
    TTestDoc doc;
    TTxReader reader(binary);
    reader.ReadRoot(doc);
    EXPECT_EQ(doc.Version, 4) << c.value;
    // Neither list may gain items from a refused value, whichever list the foreign framing
    // targeted.
    EXPECT_EQ(doc.Floors.Count(), 0) << c.value;
    EXPECT_EQ(doc.Figures.Count(), 0) << c.value;
    EXPECT_EQ(reader.DroppedErrors(), std::vector<std::string>{c.dropped});
  }
}

TEST_F(TxStream, ListsStoredAsTheRootKeepTheirFraming) {
  TTestFloorList floors;
  // The floors are added as "B", "A" without ItemCaptionChanged, yet the text lists "A" first: the
  // list sorts as items are added.
  for (const char* caption : {"B", "A"}) {
    auto floor = std::make_unique<TTestFloor>();
    floor->SetCaption(caption);
    floors.Add(std::move(floor));
  }
  std::string binary = Write(floors);
  // A list stored as the root appears as an object of the list's class that holds the list
  // framing. Csh = 0 is written although it is zero.
  EXPECT_EQ(TextOf(binary),
            "object: TTestFloorList\n"
            "  vaSameList: TTestFloorList<\n"
            "    item\n      Caption = 'A'\n      Csh = 0\n    end\n"
            "    item\n      Caption = 'B'\n      Csh = 0\n    end>\n"
            "end\n");
  TTxReader reader(binary);
  std::unique_ptr<TPersistent> read = reader.ReadRoot();
  auto* list = dynamic_cast<TTestFloorList*>(read.get());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_NE(list->ItemAs<TTestFloor>(1), nullptr);
  EXPECT_EQ(list->Items(1)->GetCaption(), "B");

  TTestFigures figures;
  figures.Add(std::make_unique<TTestLine>());
  TTestFigures figuresRead;
  // A root undo-save list keeps each item's own class, so its item reads back as a TTestLine.
  TTxReader(Write(figures)).ReadRoot(figuresRead);
  ASSERT_EQ(figuresRead.Count(), 1);
  EXPECT_NE(figuresRead.ItemAs<TTestLine>(0), nullptr);
}

// `count` documents, each but the last holding the next among its figures.
// The last one's lists and point sit count + 1 levels deep.
std::unique_ptr<TTestDoc> DocumentChain(int count) {
  // The root is document 1. Each pass adds the next document to the current one's figures and
  // moves down to it, so count - 1 passes give count documents.
  auto root = std::make_unique<TTestDoc>();
  TTestDoc* last = root.get();
  for (int i = 1; i < count; ++i) {
    auto inner = std::make_unique<TTestDoc>();
    TTestDoc* next = inner.get();
    last->Figures.Add(std::move(inner));
    last = next;
  }
  return root;
}

// The writer, the reader and both text converters count the same levels:
// the deepest document one of them takes, all take; one level more, all
// refuse with the same message.
TEST_F(TxStream, WriterReaderAndTextFormShareOneNestingLimit) {
  // kMaxNestingDepth - 1 documents is the deepest chain accepted. The text round trip, the read
  // and the rewrite must all reproduce the same bytes with no dropped errors.
  const std::string binary = Write(*DocumentChain(kMaxNestingDepth - 1));
  std::string text;
  ObjectBinaryToText(binary, text);
  std::string back;
  ObjectTextToBinary(text, back);
  EXPECT_EQ(back, binary);
  TTestDoc read;
  TTxReader reader(binary);
  reader.ReadRoot(read);
  EXPECT_TRUE(reader.DroppedErrors().empty());
  EXPECT_EQ(Write(read), binary);

  // The same document inside one more: by hand, as the writer refuses it.
  EXPECT_THROW(Write(*DocumentChain(kMaxNestingDepth)), ENestingTooDeep);
  const std::string header = "\x01TPF0\x08TTestDoc";
  ASSERT_TRUE(binary.starts_with(header));
  // The deeper stream is built by hand. It copies the root header, then writes Figures as an
  // undo-save list of TTestFigures holding one TTestDoc item.
  std::string deeper = header;
  ValueWriter w(deeper);
  w.WriteShortStr("Figures"), w.WriteIdent(kUndoSaveListIdent), w.WriteShortStr("TTestFigures");
  w.WriteShortStr("TTestDoc"), w.WriteListBegin();
  // The item's body is the original root body: the bytes after the header, minus the final byte
  // that closes the root's property list.
  w.WriteRawBytes(std::string_view(binary).substr(header.size(), binary.size() - header.size() - 1));
  // The three list ends close the inner document, the Figures list and the new root, in that
  // order.
  w.WriteListEnd(), w.WriteListEnd(), w.WriteListEnd();
  // The text is built the same way. The original's first line and its final "end\r\n" (5
  // characters) are removed, and the remaining body is wrapped in a new root, a Figures list and
  // one item.
  const std::string top = "object: TTestDoc\r\n";
  const std::string deeperText = top + "  Figures = vaUndoSaveList: TTestFigures<\r\n    item = TTestDoc\r\n" +
                                 text.substr(top.size(), text.size() - top.size() - 5) + "    end>\r\nend\r\n";
  std::string ignored;
  EXPECT_THROW(ObjectBinaryToText(deeper, ignored), ENestingTooDeep);
  TTestDoc deep;
  EXPECT_THROW(TTxReader(deeper).ReadRoot(deep), ENestingTooDeep);
  try {
    // The text parser reports the depth failure as an EParserError with a message, so only the
    // message's start is checked.
    ObjectTextToBinary(deeperText, ignored);
    ADD_FAILURE() << "no error";
  } catch (const EParserError& e) {
    EXPECT_TRUE(std::string_view(e.what()).starts_with("数据嵌套太深（第")) << e.what();
  }
}

TEST_F(TxStream, UnknownRootClassFailsTheRead) {
  // An unknown class at the root fails the whole read, unlike a nested one, which is only dropped.
  std::string binary = BinaryOf("object: TNoSuchDoc\n  Version = 1\nend\n");
  TTxReader reader(binary);
  try {
    reader.ReadRoot();
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_STREQ(e.what(), "Class TNoSuchDoc not found");
  }
  // A stream whose signature does not match fails with EFilerError.
  EXPECT_THROW(TTxReader("\x01TPF9").ReadRoot(), EFilerError);
}

TEST_F(TxStream, ObjectsAreLockedAndLoadingIsSetWhileRead) {
  TTestDoc doc;
  AddFloor(doc, "1", 1, 0);
  std::string binary = Write(doc);
  TTestDoc read;
  // SetChsm records the state while the floor is being read. Afterwards, the lock counts on the
  // floor and the document are back to 0 and IsLoading is false.
  TTxReader(binary).ReadRoot(read);
  auto* floor = read.Floors.ItemAs<TTestFloor>(0);
  EXPECT_TRUE(floor->lockedWhenSet);
  EXPECT_TRUE(floor->loadingWhenSet);
  EXPECT_EQ(floor->Lock(), 0);
  EXPECT_FALSE(IsLoading());
  EXPECT_EQ(read.Lock(), 0);
}

TEST_F(TxStream, TruncatedStreamsFailCleanlyAndRestoreLoading) {
  std::string binary = Write(*SampleDoc());
  // Every proper prefix, from the empty stream up to one byte short, must throw an Error.
  for (size_t cut = 0; cut < binary.size(); ++cut) {
    TTestDoc doc;
    TTxReader reader(std::string_view(binary).substr(0, cut));
    EXPECT_THROW(reader.ReadRoot(doc), Error) << cut;
    // Even after a throw, the loading flag is off and the document's lock is back to 0.
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(doc.Lock(), 0);
  }
}

TEST_F(TxStream, IdentifierMappingsUseThePlatformNames) {
  // Each case is checked both ways: value to name and name to value.
  struct Case {
    const char* type;
    int32_t value;
    const char* name;
  } cases[] = {
      {"TColor", 0, "clBlack"},
      {"TColor", 0xFFFFFF, "clWhite"},
      {"TColor", static_cast<int32_t>(0x80000005u), "clWindow"},
      {"TColor", static_cast<int32_t>(0x80000008u), "clWindowText"},
      {"TColor", static_cast<int32_t>(0x8000000Fu), "clBtnFace"},
      {"TColor", 0x1FFFFFFF, "clNone"},
      {"TFontCharset", 1, "DEFAULT_CHARSET"},
      {"TFontCharset", 134, "GB2312_CHARSET"},
      {"TFontCharset", 136, "CHINESEBIG5_CHARSET"},
      {"TCursor", 0, "crDefault"},
      {"TCursor", -2, "crArrow"},
      {"TCursor", -11, "crHourGlass"},
      {"TCursor", -22, "crSizeAll"},
  };
  for (const auto& c : cases) {
    const IdentMapping* mapping = FindIdentMapping(c.type);
    ASSERT_NE(mapping, nullptr) << c.type;
    EXPECT_EQ(mapping->IntToIdent(c.value), c.name);
    EXPECT_EQ(mapping->IdentToInt(c.name), c.value);
  }
  // A colour with no name gives nullopt, which the writer turns into a plain number.
  EXPECT_EQ(FindIdentMapping("TColor")->IntToIdent(0x123456), std::nullopt);
  // Both the type name and the identifier are looked up without regard to case.
  EXPECT_EQ(FindIdentMapping("tcolor")->IdentToInt("CLRED"), 0x0000FF);
  // An empty type name finds no mapping and returns nullptr.
  EXPECT_EQ(FindIdentMapping(""), nullptr);
}

TEST_F(TxStream, UnmappedColourIsWrittenAsANumber) {
  TTestDoc doc;
  doc.Color = 0x123456;
  // 0x123456 has no colour name, so it is written in decimal: 1×16⁵ + 2×16⁴ + 3×16³ + 4×16² + 5×16
  // + 6 = 1193046.
  EXPECT_NE(TextOf(Write(doc)).find("  Color = 1193046\n"), std::string::npos);
}

TEST_F(TxStream, FontPenAndBrushPublishThePlatformDefaults) {
  TTestText text;
  std::string written = TextOf(Write(text));
  // A fresh font writes all five published properties. A pen and brush left at their defaults
  // write nothing, so PPen and PBrush do not appear.
  EXPECT_NE(written.find("  Font.Charset = DEFAULT_CHARSET\n"
                         "  Font.Color = clWindowText\n"
                         "  Font.Height = -11\n"
                         "  Font.Name = '宋体'\n"
                         "  Font.Style = []\n"
                         "end\n"),
            std::string::npos)
      << written;
  EXPECT_EQ(written.find("PPen"), std::string::npos);
  EXPECT_EQ(written.find("PBrush"), std::string::npos);
  // Size and Height are two views of one value: size 8 reads as height -11, and setting size 12
  // gives height -16.
  EXPECT_EQ(text.Font.Size(), 8);
  text.Font.SetSize(12);
  EXPECT_EQ(text.Font.Height(), -16);
  text.PPen.SetColor(colors::clRed);
  text.PPen.SetMode(TPenMode::pmNotXor);
  text.PPen.SetStyle(TPenStyle::psDot);
  text.PBrush.SetColor(colors::clGray);
  text.PBrush.SetStyle(TBrushStyle::bsClear);
  written = TextOf(Write(text));
  EXPECT_NE(written.find("  PPen.Color = clRed\n"
                         "  PPen.Mode = pmNotXor\n"
                         "  PPen.Style = psDot\n"
                         "  PBrush.Color = clGray\n"
                         "  PBrush.Style = bsClear\n"),
            std::string::npos)
      << written;
}

TEST_F(TxStream, SkipPropertyPassesOverAWholeValue) {
  std::string binary = Write(*SampleDoc());
  TTxReader reader(binary);
  ValueReader& in = reader.Reader();
  // This steps past the root's leading byte, the signature and the root class name. The reader is
  // then at the first property.
  in.ReadByte(), in.ReadSignature(), in.ReadShortStr();
  int properties = 0;
  while (!in.EndOfList()) reader.SkipProperty(), ++properties;
  // The last byte, which closes the root's property list, is not consumed.
  EXPECT_EQ(in.Position(), binary.size() - 1);
  // SampleDoc writes 16 properties: Caption through Mark, then Floors, Figures, Origin,
  // Cysz.Strings and Pic.Data. Zero is left out because it is 0 in both the sample and a fresh
  // document.
  EXPECT_EQ(properties, 16);
}

}  // namespace
}  // namespace vornak::test
