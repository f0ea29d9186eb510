// TRvList, TRvStringList and TRvPicture: their operations and their own
// streamed properties.
#include <gtest/gtest.h>

#include <map>

#include "persist/object/cap_persistent.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/object/picture.h"
#include "persist/object/rv_list.h"
#include "persist/object/string_list.h"
#include "persist/object/undo_save_list.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// Writes every defined property that has data into a map, and reads a
// property back from stored bytes, as the object writer and reader do.
class RecordingFiler : public TFiler {
 public:
  // In reading mode it calls read only for the property named readName, over a fresh reader on
  // readBytes; in writing mode it records output only when hasData is set, so a missing map entry
  // means the property was not written.
  void DefineProperty(std::string_view name, const ReadValue& read, const WriteValue& write,
                      bool hasData) override {
    if (reading) {
      if (name == readName) {
        ValueReader reader(readBytes);
        read(reader);
      }
    } else if (hasData) {
      ValueWriter writer(written[std::string(name)]);
      write(writer);
    }
  }
  // Works like DefineProperty, but hands the raw bytes over with no value reader or writer.
  void DefineBinaryProperty(std::string_view name, const ReadBinary& read, const WriteBinary& write,
                            bool hasData) override {
    if (reading) {
      if (name == readName) read(readBytes);
    } else if (hasData) {
      write(written[std::string(name)]);
    }
  }

  bool reading = false;
  std::string readName;
  std::string readBytes;
  std::map<std::string, std::string> written;
};

TEST(RvList, PlainListOperations) {
  TCapPersistent a, b, c;
  TRvList list;
  list.Add(&a);
  list.Add(&b);
  // Insert at 0 gives c, a, b; Exchange(0, 2) makes it b, a, c; Move(2, 0) brings c back to the
  // front as c, b, a.
  list.Insert(0, &c);
  EXPECT_EQ(list.First(), &c);
  EXPECT_EQ(list.Last(), &b);
  list.Exchange(0, 2);
  EXPECT_EQ(list.IndexOf(&c), 2);
  list.Move(2, 0);
  EXPECT_EQ(list.List(), (std::vector<TRvPersistent*>{&c, &b, &a}));
  // Remove returns the index the object had, and -1 once it is gone.
  EXPECT_EQ(list.Remove(&a), 2);
  EXPECT_EQ(list.Remove(&a), -1);
  list.Add(nullptr);
  // Pack drops the nullptr, leaving c and b.
  list.Pack();
  EXPECT_EQ(list.Count(), 2);
  a.SetCaption("2");
  b.SetCaption("10");
  c.SetCaption("1");
  list.Add(&a);
  // The comparator returns a three-way int as string::compare does; captions "1", "10" and "2"
  // sort as text, so the order is c, b, a.
  list.Sort([](const TRvPersistent* x, const TRvPersistent* y) {
    return x->GetCaption().compare(y->GetCaption());
  });
  EXPECT_EQ(list.List(), (std::vector<TRvPersistent*>{&c, &b, &a}));
  EXPECT_THROW(list.Delete(5), EListError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(a.Caption(), "2");  // not freed
}

TEST(RvList, AssignSharesTheObjects) {
  TCapPersistent a;
  TRvList source;
  source.Add(&a);
  TRvList dest;
  TCapPersistent old;
  dest.Add(&old);
  // Assign drops old and takes the pointers, so dest holds &a itself.
  dest.Assign(source);
  EXPECT_EQ(dest.List(), (std::vector<TRvPersistent*>{&a}));
}

TEST(RvList, PropertyPHoldsTheSnapshotAndReadingCreatesOwnedObjects) {
  TCapPersistent a;
  a.SetCaption("KZ1");
  TRvList source;
  source.Add(&a);
  RecordingFiler writer;
  source.DefineProperties(writer);
  ASSERT_EQ(writer.written.count("P"), 1u);
  std::string expected;
  ValueWriter w(expected);
  // Property P holds one list with each item's class name, its caption and one more string.
  w.WriteListBegin();
  w.WriteString("TCapPersistent");
  w.WriteString("KZ1");
  w.WriteString("");
  w.WriteListEnd();
  EXPECT_EQ(writer.written["P"], expected);

  RecordingFiler reader;
  reader.reading = true;
  reader.readName = "P";
  reader.readBytes = expected;
  TRvList pasted;
  pasted.DefineProperties(reader);
  ASSERT_EQ(pasted.Count(), 1);
  EXPECT_EQ(pasted.First()->GetCaption(), "KZ1");
  // Read objects have no owner; ReleaseOwned hands them out as unique_ptrs while the list keeps
  // pointing at them.
  EXPECT_EQ(pasted.First()->Owner(), nullptr);
  PersistentList owned = pasted.ReleaseOwned();
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0].get(), pasted.First());
}

TEST(StringList, LinesAndText) {
  TRvStringList list;
  list.Add("非箍筋");
  list.Add("箍筋");
  list.Insert(0, "Top");
  // IndexOf ignores letter case, and Text ends every line with CR LF, the last one too.
  EXPECT_EQ(list.IndexOf("TOP"), 0);
  EXPECT_EQ(list.IndexOf("missing"), -1);
  EXPECT_EQ(list.Text(), "Top\r\n非箍筋\r\n箍筋\r\n");
  list.Delete(0);
  EXPECT_EQ(list.Strings(1), "箍筋");
  EXPECT_THROW(list.Strings(2), EListError);
}

struct TextCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class StringListText : public testing::TestWithParam<TextCase> {};

// CR LF, a lone LF and a lone CR each end a line; a break at the very end adds no empty line, and
// empty text gives none.
TEST_P(StringListText, SplitsAtEveryLineBreak) {
  TRvStringList list;
  list.SetText(GetParam().text);
  EXPECT_EQ(list.Lines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringListText,
    testing::Values(TextCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    TextCase{"LfAndCr", "a\nb\rc", {"a", "b", "c"}},
                    TextCase{"EmptyLines", "a\r\n\r\nb", {"a", "", "b"}},
                    TextCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(StringList, StringsPropertyIsWrittenOnlyWithLinesAndReadBack) {
  TRvStringList empty;
  RecordingFiler none;
  empty.DefineProperties(none);
  // An empty list writes no Strings property at all.
  EXPECT_TRUE(none.written.empty());

  TRvStringList list;
  list.Add("非箍筋");
  list.Add("箍筋");
  RecordingFiler writer;
  list.DefineProperties(writer);
  std::string expected;
  ValueWriter w(expected);
  w.WriteListBegin();
  w.WriteString("非箍筋");
  w.WriteString("箍筋");
  w.WriteListEnd();
  EXPECT_EQ(writer.written["Strings"], expected);

  RecordingFiler reader;
  reader.reading = true;
  reader.readName = "Strings";
  reader.readBytes = expected;
  TRvStringList read;
  read.Add("replaced");
  // Reading replaces the existing line instead of appending to it.
  read.DefineProperties(reader);
  EXPECT_EQ(read.Lines(), list.Lines());
}

TEST(StringList, AssignCopiesTheLines) {
  TRvStringList source;
  source.Add("x");
  TRvStringList dest;
  dest.Assign(source);
  // The later Add on source must not reach dest, so Assign copies the lines.
  source.Add("y");
  EXPECT_EQ(dest.Lines(), (std::vector<std::string>{"x"}));
}

TEST(Picture, DataPropertyCarriesTheBytesUnchanged) {
  TRvPicture picture;
  RecordingFiler none;
  picture.DefineProperties(none);
  EXPECT_TRUE(none.written.empty());
  // The length 10 is passed because the bytes hold a zero: 1 + 7 letters + the zero + 0xFF;
  // without it the string would stop at the zero.
  const std::string bytes("\x07TBitmap\x00\xFF", 10);
  picture.SetData(bytes);
  RecordingFiler writer;
  picture.DefineProperties(writer);
  EXPECT_EQ(writer.written["Data"], bytes);
  TRvPicture copy;
  copy.Assign(picture);
  EXPECT_EQ(copy.Data(), bytes);
  RecordingFiler reader;
  reader.reading = true;
  reader.readName = "Data";
  reader.readBytes = "xyz";
  // Reading a Data property replaces the copied bytes.
  copy.DefineProperties(reader);
  EXPECT_EQ(copy.Data(), "xyz");
}

TEST(CoreClasses, AreRegisteredAtStart) {
  for (const char* name : {"TRvStringList", "TRvPicture", "TCapPersistent", "TRvList", "TCustomNodeList",
                           "TCustomNodeItem", "TRvSameClassList"}) {
    std::unique_ptr<TPersistent> obj = CreateObject(name, nullptr);
    EXPECT_EQ(obj->ClassName(), name);
  }
  // CreateObject finds a class by name in any letter case, while CreatePersistent refuses
  // TRvStringList with EClassNotFound.
  EXPECT_TRUE(CreateObject("tcustomnodelist", nullptr)->InheritsFrom<TRvUndoSavePersistentList>());
  EXPECT_THROW(CreatePersistent("TRvStringList", nullptr), EClassNotFound);
}

}  // namespace
}  // namespace vornak
