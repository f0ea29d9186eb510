// Library files: written and read back, imported, exported, and damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drawing/list_doc.h"
#include "library/library_state.h"
#include "library/param_table_defs.h"
#include "library/tk_files.h"
#include "library/tk_list_doc.h"
#include "library_fixture.h"
#include "persist/containers/byte_stream.h"
#include "persist/text/errors.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_writer.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// Each test gets a fresh directory under the test temp dir, named with the process id so parallel
// runs do not share it, and removed afterwards.
class LibraryFiles : public testing::Test {
 protected:
  void SetUp() override {
    RegisterLibraryClasses();
    dir_ = fs::path(testing::TempDir()) / ("library_files_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path File(const std::string& name) const { return dir_ / name; }

  fs::path dir_;
};

// Serialises an object to bytes so two file objects can be compared byte for byte.
std::string ObjectStream(const TPersistent& obj) {
  std::string bytes;
  TTxWriter(bytes).WriteObject(obj);
  return bytes;
}

// Two figures and their GJK file.
void FillFigures(TGjtCollect& list) {
  // The bent figure also sets GjtZs and GjTSm, so the round trip covers more than its text.
  auto& bent = dynamic_cast<TGjTkItem&>(
      test::AddItem(list, "102", "弯钢筋", {"构件参数", "{标注法} TJH={缺省值:0};", "L=3600;", "钢筋计算", "Dlcd=L;", "结束;"}));
  bent.SetGjtZs(2);
  bent.SetGjTSm("两端弯钩");
  test::AddItem(list, "101", "直钢筋", {"构件参数", "L=;", "钢筋计算", "Dlcd=L;", "结束;"});
}

TEST_F(LibraryFiles, AGjkAndAnMbkReadBackEqual) {
  TGjtkFile figures;
  FillFigures(figures.GjtkList());
  SaveCompressedFile(File("a.GJK"), figures);
  // ReadLibraryFile returns the items, the file object and any warnings; a clean read has none.
  LibraryFileContent read = ReadLibraryFile(File("a.GJK"), LibraryFileKind::Figures);
  EXPECT_TRUE(read.warnings.empty());
  EXPECT_EQ(TakeSnapshot(*read.items), TakeSnapshot(figures.GjtkList()));
  // Item(1) is 102, the bent figure added first: the list read back holds the items in number
  // order.
  EXPECT_EQ(read.items->Item(1)->TxSpace().ParamList(), (Lines{"TJH=0", "L=3600"}));

  TMbtkFile templates;
  test::AddItem(templates.MbtkList(), "L2", "梁", {"构件参数", "Ln=6000;", "钢筋计算", "结束;"});
  test::AddItem(templates.MbtkList(), "Z1", "柱");
  SaveCompressedFile(File("b.mbk"), templates);
  read = ReadLibraryFile(File("b.mbk"), LibraryFileKind::Templates);
  EXPECT_EQ(TakeSnapshot(*read.items), TakeSnapshot(templates.MbtkList()));
  // The templates file reads back as a TMbtCollect rather than the figures' list class.
  EXPECT_EQ(read.items->ClassName(), "TMbtCollect");
}

// Templates with drawings: every figure class of a template travels through
// a real file and comes back equal, field by field and in its stored form.
TEST_F(LibraryFiles, LibrariesWithDrawingsReadBackEqual) {
  TGjtkFile figures;
  test::FillDrawnFigures(figures.GjtkList());
  TMbtkFile templates;
  test::FillDrawnTemplates(templates.MbtkList());
  const struct {
    const TRvPersistent& file;
    const TCustomTkCollect& items;
    const char* name;
    LibraryFileKind kind;
  } cases[] = {{figures, figures.GjtkList(), "drawn.GJK", LibraryFileKind::Figures},
               {templates, templates.MbtkList(), "drawn.MBK", LibraryFileKind::Templates}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveCompressedFile(File(c.name), c.file);
    LibraryFileContent read = ReadLibraryFile(File(c.name), c.kind);
    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(read.warnings.empty()) << read.warnings.front();
    EXPECT_TRUE(TakeSnapshot(*read.items) == TakeSnapshot(c.items));
    // Beyond the items, the whole file object must stream to the same bytes as the one saved.
    EXPECT_TRUE(ObjectStream(*read.file) == ObjectStream(c.file));
    for (int i = 0; i < c.items.Count(); ++i) {
      TCustomMbSpace& space = read.items->Item(i)->TxSpace();
      EXPECT_EQ(space.ParamList(), c.items.Item(i)->TxSpace().ParamList());
      // The next change synchronises the boxes into the text: every box
      // kept its value (a choice box, a selector), so the text stays.
      space.NotifyChanged();
      EXPECT_EQ(space.Text(), c.items.Item(i)->TxSpace().Text());
    }
  }
  // What the drawings hold, by class, in figure order.
  auto classes = [](const TCustomMbSpace& space) {
    Lines names;
    for (int i = 0; i < space.Figures().Count(); ++i) names.push_back(space.Figures().Figure(i).ClassName());
    return names;
  };
  LibraryFileContent read = ReadLibraryFile(File("drawn.GJK"), LibraryFileKind::Figures);
  EXPECT_EQ(classes(read.items->Item(0)->TxSpace()),
            (Lines{"TGjSelectEdit", "TGjMemo", "TGjRadio", "TGjGhZjEdit", "TGjCsEdit", "TGjLine"}));
  read = ReadLibraryFile(File("drawn.MBK"), LibraryFileKind::Templates);
  EXPECT_EQ(classes(read.items->Item(0)->TxSpace()), (Lines{"TTxMLtRectangle", "TGjSpace", "TPjSelectEdit", "TGjSelectEdit", "TGjCsEdit"}));
}

// The kind comes from the extension without case, whatever the directory; any other extension
// gives no kind.
TEST_F(LibraryFiles, KindsOfNames) {
  EXPECT_EQ(LibraryFileKindOfName("x.gjk"), LibraryFileKind::Figures);
  EXPECT_EQ(LibraryFileKindOfName("dir/x.MbK"), LibraryFileKind::Templates);
  EXPECT_EQ(LibraryFileKindOfName("x.Gdf"), std::nullopt);
}

// Import adds both file items beside the existing 101 rather than replacing it; Find then returns
// the imported 101, whose Document is the list's document, and one Undo takes back the whole
// import.
TEST_F(LibraryFiles, AnImportKeepsDuplicatesAndFindsTheImportedFirst) {
  TGjtkFile file;
  FillFigures(file.GjtkList());
  SaveCompressedFile(File("in.GJK"), file);

  TGjtCollect list;
  TGjtListDoc doc(list);
  TCustomTxSpaceItem& mine = test::AddItem(list, "101", "我的");
  ImportResult result = ImportLibraryFile(File("in.GJK"), LibraryFileKind::Figures, doc);
  EXPECT_EQ(result.count, 2);
  EXPECT_EQ(doc.Collection(), &list);
  EXPECT_EQ(test::Numbers(list), (Lines{"101", "101", "102"}));
  TCustomTxSpaceItem* found = list.Find("101");
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found, &mine);
  EXPECT_EQ(dynamic_cast<TGjTkItem*>(found)->GjTYt(), "直钢筋");
  EXPECT_EQ(found->Document(), &doc);
  doc.Undo(nullptr);
  EXPECT_EQ(test::Numbers(list), (Lines{"101"}));
}

// A stirrup item exported as a templates file imports into another stirrup list as a TGgtkItem
// with a TGgSpace and its text; the same file imported into a figure list throws and adds nothing.
TEST_F(LibraryFiles, StirrupFiguresTravelAsTemplates) {
  TGgtCollect stirrups;
  test::AddItem(stirrups, "G1", "", {"构件参数", "B=200;", "钢筋计算", "结束;"});
  ASSERT_TRUE(ExportLibraryItems(File("g.MBK"), LibraryFileKind::Templates, {stirrups.Find("G1")}));
  TGgtCollect other;
  TGjtListDoc doc(other);
  EXPECT_EQ(ImportLibraryFile(File("g.MBK"), LibraryFileKind::Templates, doc).count, 1);
  ASSERT_EQ(other.Count(), 1);
  EXPECT_EQ(other.Item(0)->ClassName(), "TGgtkItem");
  EXPECT_EQ(other.Item(0)->Number(), "G1");
  EXPECT_EQ(other.Item(0)->TxSpace().ClassName(), "TGgSpace");
  EXPECT_EQ(other.Item(0)->TxSpace().ParamList(), (Lines{"B=200"}));

  TGjtCollect figureList;
  TGjtListDoc figures(figureList);
  EXPECT_THROW(ImportLibraryFile(File("g.MBK"), LibraryFileKind::Templates, figures), Error);
  EXPECT_EQ(figureList.Count(), 0);
}

// Four failures: a file cut in half, a text file, a missing file, and a templates file under a
// figure name; each throws an Error naming the file and leaves the list and undo stack empty.
TEST_F(LibraryFiles, ADamagedFileImportsNothingAndSaysWhy) {
  TGjtkFile file;
  FillFigures(file.GjtkList());
  SaveCompressedFile(File("whole.GJK"), file);
  const std::string bytes = ReadWholeFile(File("whole.GJK"), 1 << 20);
  WriteFileAtomically(File("cut.GJK"), bytes.substr(0, bytes.size() / 2));
  TMbtkFile templates;
  // An empty templates file saved with a figure extension; reading it as figures gives a different
  // message from the damaged files.
  SaveCompressedFile(File("templates.GJK"), templates);
  WriteFileAtomically(File("text.GJK"), "not a library");

  TCustomListDoc doc;
  doc.AdoptDataList(std::make_unique<TGjtCollect>());
  struct Case {
    const char* file;
    const char* message;
  };
  for (const Case& c : {Case{"cut.GJK", "已损坏,没有读入任何图形"}, Case{"text.GJK", "已损坏,没有读入任何图形"},
                        Case{"missing.GJK", "已损坏,没有读入任何图形"}, Case{"templates.GJK", "不是钢筋图库文件"}}) {
    try {
      ImportLibraryFile(File(c.file), LibraryFileKind::Figures, doc);
      ADD_FAILURE() << c.file << " was imported";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.file << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(doc.DataList()->Count(), 0);
  EXPECT_EQ(doc.UndoStack().UndoCount(), 0);
}

// Export leaves out an item of another kind, writes the rest as copies in number order, asks
// before replacing an existing file, and throws when the directory does not exist.
TEST_F(LibraryFiles, ExportWritesCopiesInOrderAndAsksBeforeReplacing) {
  TGjtCollect list;
  FillFigures(list);
  TMbtkItem stranger;
  // The stranger is a template item, so the figures file gets only 101 and 102, and in number
  // order though 102 was chosen first.
  const std::vector<const TCustomTxSpaceItem*> chosen = {list.Find("102"), &stranger, list.Find("101")};
  ASSERT_TRUE(ExportLibraryItems(File("out.GJK"), LibraryFileKind::Figures, chosen));
  LibraryFileContent read = ReadLibraryFile(File("out.GJK"), LibraryFileKind::Figures);
  EXPECT_EQ(test::Numbers(*read.items), (Lines{"101", "102"}));
  EXPECT_EQ(list.Count(), 2);  // the originals stay where they are

  const std::string before = ReadWholeFile(File("out.GJK"), 1 << 20);
  // The scripted answers refuse the first replace question and accept the second; the scope
  // installs the prompt while it lives.
  ScriptedPrompt prompt({false, true});
  PromptScope scope(prompt);
  // Refused: Export returns false and the file keeps its earlier bytes.
  EXPECT_FALSE(ExportLibraryItems(File("out.GJK"), LibraryFileKind::Figures, {list.Find("101")}));
  EXPECT_EQ(ReadWholeFile(File("out.GJK"), 1 << 20), before);
  // Accepted: the file now holds only 101.
  EXPECT_TRUE(ExportLibraryItems(File("out.GJK"), LibraryFileKind::Figures, {list.Find("101")}));
  EXPECT_EQ(test::Numbers(*ReadLibraryFile(File("out.GJK"), LibraryFileKind::Figures).items), (Lines{"101"}));
  // Two questions, one per attempt, the first naming the full path.
  EXPECT_EQ(prompt.Shown().size(), 2u);
  EXPECT_EQ(prompt.Shown()[0], "文件名" + File("out.GJK").string() + "已存在,确实要覆盖?");

  // A target inside a directory that does not exist makes Export throw.
  EXPECT_THROW(ExportLibraryItems(dir_ / "no" / "such" / "dir.GJK", LibraryFileKind::Figures, {list.Find("101")}),
               Error);
}

}  // namespace
}  // namespace vornak
