/*
 * Tests the English-to-Chinese name dictionary. It covers the built-in table from
 * LoadBuiltInDictionary, look-up through Find and Translate, and changes through Put and entry
 * renames, which keep entries in key order. It also covers a round trip through the compressed
 * object stream, the process-wide installed dictionary, and the GBK overlay text file that adds or
 * replaces pairs. BuiltIn shares one loaded copy among the tests that only read it; tests that
 * change entries load their own copy.
 */
#include "persist/dictionary/english_to_chinese.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "persist/containers/byte_stream.h"
#include "persist/containers/resources.h"
#include "persist/containers/rv_filer.h"
#include "persist/dictionary/dictionary_overlay.h"
#include "persist/object/loading.h"
#include "persist/text/text_codec.h"
#include "persist/text/translate.h"
#include "support/scratch_dir.h"

namespace vornak {
namespace {

// The built-in dictionary, read once.
const TEnglishToChineseDir& BuiltIn() {
  // The function-local static is loaded on first use and kept for the rest of the run.
  static const std::unique_ptr<TEnglishToChineseDir> dir = LoadBuiltInDictionary();
  return *dir;
}

std::vector<std::string> Names(const TEnglishToChineseDir& dir) {
  std::vector<std::string> names;
  for (int i = 0; i < dir.Diractory().Count(); ++i) names.push_back(dir.Diractory().Entry(i).EngLish());
  return names;
}

bool InKeyOrder(const TEnglishToChineseDir& dir) {
  const TEnglishToChineseCollect& list = dir.Diractory();
  // Keys may repeat, so only a descending pair breaks the order.
  for (int i = 1; i < list.Count(); ++i) {
    if (list.Entry(i - 1).Key() > list.Entry(i).Key()) return false;
  }
  return true;
}

TEST(Dictionary, TheBuiltInDictionaryHoldsEveryNameOnceInKeyOrder) {
  const TEnglishToChineseDir& dir = BuiltIn();
  // The built-in table holds 296 entries, and later tests count up or down from this number.
  ASSERT_EQ(dir.Diractory().Count(), 296);
  EXPECT_TRUE(InKeyOrder(dir));
  std::vector<std::string> names = Names(dir);
  std::sort(names.begin(), names.end());
  // After sorting, no two neighbours are equal, so each name appears only once.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  for (int i = 0; i < dir.Diractory().Count(); ++i) {
    const TEnglishToChineseEntry& e = dir.Diractory().Entry(i);
    // Stored names are already upper-case.
    EXPECT_EQ(e.EngLish(), UpperCaseAscii(e.EngLish()));
    EXPECT_FALSE(e.Chinese().empty()) << e.EngLish();
    // Every name is found although many share their key.
    EXPECT_EQ(dir.Find(e.EngLish()), i) << e.EngLish();
  }
}

TEST(Dictionary, TranslatesTheNamesShownToTheUser) {
  struct Case {
    const char* text;
    const char* label;
  };
  const Case cases[] = {
      {"JD", "角度"},          {"QD", "起点"},          {"DQD", "起点"},
      {" csh ", "层号"},       {"GJBH", "构件编号"},     {"FXGCDH", "分项"},
      {"SRSM", "数据说明"},    {"Caption", "编号"},      {"TEXT", "文字"},
      {"GJJSGS", "计算公式"},  {"SHOWJSJG", "显示结果"}, {"TGJLINE", "钢筋图"},
      {"TPen.Width", "线宽"},  {"TFONT.SIZE", "字号"},   {"TTXLABEL.TEXT", "文字"},
      {"TGCLSPACE.LISTBAN", "板集合"}, {"TPJRECTBAN.XDJGHZJ", "X底筋参数"},
      {"TGJCOLORCONFIG.CSHASDATA", "已填参数颜色"},
      {" no such name ", " no such name "},  // unknown: unchanged, blanks kept
      {"", ""},
  };
  // Look-up trims blanks and ignores case (" csh ", "Caption"), accepts dotted Class.Property
  // names, and returns unknown text unchanged, blanks included.
  for (const Case& c : cases) EXPECT_EQ(BuiltIn().Translate(c.text), c.label) << c.text;
  // QD and DQD give the same label but are separate entries.
  EXPECT_NE(BuiltIn().Find("QD"), BuiltIn().Find("DQD"));
}

TEST(Dictionary, PutReplacesAnExistingLabelOrInsertsInKeyOrder) {
  auto dir = LoadBuiltInDictionary();
  // Put trims and upper-cases the name just as look-up does, so it replaces the TPEN.WIDTH entry
  // and the count stays at 296.
  dir->Put(" tpen.width ", "笔宽");
  EXPECT_EQ(dir->Diractory().Count(), 296);
  EXPECT_EQ(dir->Translate("TPEN.WIDTH"), "笔宽");

  const char* added[] = {"A", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "DJ", "QE", "层"};  // first, last, middle, same key as JD...
  for (const char* name : added) dir->Put(name, std::string("标签") + name);
  // Each of the five new names is inserted rather than merged.
  EXPECT_EQ(dir->Diractory().Count(), 296 + 5);
  EXPECT_TRUE(InKeyOrder(*dir));
  for (const char* name : added) EXPECT_EQ(dir->Translate(name), std::string("标签") + name) << name;
  // A name added with the same key as JD leaves JD's own label in place.
  EXPECT_EQ(dir->Translate("JD"), "角度");
}

TEST(Dictionary, EmptyAndLowerCaseEntriesFindNothing) {
  TEnglishToChineseDir empty;
  int position = 7;
  EXPECT_EQ(empty.Find("CSH", &position), -1);
  // Find sets the insertion position even when it fails, overwriting the 7 placed there
  // beforehand.
  EXPECT_EQ(position, 0);
  EXPECT_EQ(empty.Translate(" csh"), " csh");

  // An entry stored in lower case (as a stream may hold it) is keyed by its
  // own bytes, so the upper-cased look-up never reaches it.
  TEnglishToChineseDir dir;
  auto entry = std::make_unique<TEnglishToChineseEntry>();
  {
    // Inside LoadingScope, SetEngLish keeps the bytes as given, as when entries are read from a
    // stream.
    LoadingScope loading;
    entry->SetEngLish("abc");
  }
  entry->SetChinese("小写");
  dir.Diractory().Add(std::move(entry));
  // Translate upper-cases "abc" before the look-up, so it misses the lower-case entry and returns
  // the input.
  EXPECT_EQ(dir.Translate("abc"), "abc");
}

TEST(Dictionary, RenamingAnEntryMovesItToItsPlace) {
  auto dir = LoadBuiltInDictionary();
  TEnglishToChineseEntry& first = dir->Diractory().Entry(0);  // "JD"
  first.SetEngLish("TPEN.WIDTH");  // an existing name: its label is replaced
  // The renamed entry takes the place of the existing TPEN.WIDTH entry, so one entry disappears
  // and the count drops to 295.
  EXPECT_EQ(dir->Diractory().Count(), 295);
  EXPECT_EQ(dir->Translate("TPEN.WIDTH"), "角度");
  // JD no longer exists, so it translates to itself.
  EXPECT_EQ(dir->Translate("JD"), "JD");
  EXPECT_EQ(first.EngLish(), "TPEN.WIDTH");  // the taken-out entry stays usable

  TEnglishToChineseEntry& second = dir->Diractory().Entry(0);
  // A name that sorts after all others must move the renamed entry to the end of the list.
  second.SetEngLish("ZZZZZZZZZZ");
  EXPECT_TRUE(InKeyOrder(*dir));
  EXPECT_EQ(dir->Diractory().Count(), 295);
}

TEST(Dictionary, SurvivesTheObjectStream) {
  auto dir = LoadBuiltInDictionary();
  dir->Put("NEWNAME", "新名称");
  MemoryStream stream;
  WriteCompressedObject(stream, *dir);
  // Moves back to the start so the object just written can be read.
  stream.Seek(0);
  TEnglishToChineseDir read;
  ReadCompressedObject(stream, read);
  EXPECT_EQ(Names(read), Names(*dir));
  // The added entry survives the round trip and is found from its lower-case spelling.
  EXPECT_EQ(read.Translate("newname"), "新名称");
  std::string text;
  // ItemText formats an entry as name->label.
  read.Diractory().ItemText(read.Find("CSH"), text);
  EXPECT_EQ(text, "CSH->层号");
}

TEST(Dictionary, TheInstalledDictionaryTranslatesForTheWholeProgram) {
  InstallEnglishToChineseDir(LoadBuiltInDictionary());
  EXPECT_EQ(Translate("csh"), "层号");
  EXPECT_FALSE(FindTranslation("NOSUCH"));
  // Installing null removes the dictionary, after which Translate returns its input unchanged.
  InstallEnglishToChineseDir(nullptr);
  EXPECT_EQ(EnglishToChineseDir(), nullptr);
  EXPECT_EQ(Translate("csh"), "csh");
}

TEST(DictionaryOverlay, ReadsPairsAndReportsBadLines) {
  // The lines are a comment, a pair with a lower-case name and spaces, a blank line, a line with
  // no '=', an empty name, a dotted pair, and an empty label; the last line ends with a bare LF.
  const std::string text = Utf8ToGbk("; 注释\r\nqd = 起始点\r\n\r\n没有等号\r\n=无名\r\nTPEN.WIDTH=线宽度\r\nEMPTY=\n");
  OverlayReadResult read = ParseDictionaryOverlay(text);
  // Names are upper-cased and blanks around '=' are trimmed.
  EXPECT_EQ(read.pairs, (DictionaryOverlay{{"QD", "起始点"}, {"TPEN.WIDTH", "线宽度"}}));
  ASSERT_EQ(read.problems.size(), 3u);
  EXPECT_NE(read.problems[0].find("第4行"), std::string::npos) << read.problems[0];
  EXPECT_NE(read.problems[1].find("第5行"), std::string::npos) << read.problems[1];
  EXPECT_NE(read.problems[2].find("第7行"), std::string::npos) << read.problems[2];
}

TEST(DictionaryOverlay, WrittenInGbkAndReadBack) {
  test::ScratchDir scratch;
  const auto path = scratch / "sub" / "dictionary.txt";
  // A missing file gives no pairs; the write below also creates the missing sub folder.
  EXPECT_TRUE(ReadDictionaryOverlay(path).pairs.empty());  // none yet
  const DictionaryOverlay pairs{{"QD", "起始点"}, {"NEWNAME", "新名称"}};
  WriteDictionaryOverlay(path, pairs);
  const std::string bytes = ReadWholeFile(path, 1 << 20);
  // The file holds GBK bytes, not UTF-8.
  EXPECT_NE(bytes.find(Utf8ToGbk("QD=起始点")), std::string::npos);
  OverlayReadResult read = ReadDictionaryOverlay(path);
  EXPECT_EQ(read.pairs, pairs);
  EXPECT_TRUE(read.problems.empty());

  auto dir = LoadBuiltInDictionary();
  ApplyDictionaryOverlay(*dir, read.pairs);
  EXPECT_EQ(dir->Translate("QD"), "起始点");
  // Applied pairs are then found in any case.
  EXPECT_EQ(dir->Translate("NewName"), "新名称");
}

}  // namespace
}  // namespace vornak
