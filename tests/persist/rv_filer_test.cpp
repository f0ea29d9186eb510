/*
 * Round-trips a registered header and document through each save format: a compound file with Info
 * and Data streams, compressed .sys and .bin files, object text files, in-memory streams and
 * packed resources. SetUp registers both classes and fills the fixture objects. Each test writes
 * into its scratch directory, reads back into fresh objects and compares them with ExpectSameDoc.
 * Other tests check that the loading flag is on while setters run and off afterwards, that
 * truncated or unknown input throws specific errors, and that each load leaves the progress bar
 * cleared.
 */
#include "persist/containers/rv_filer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "container_test_support.h"
#include "persist/object/cap_persistent.h"
#include "persist/object/class_registry.h"
#include "persist/containers/compound_file.h"
#include "persist/containers/container_errors.h"
#include "persist/object/loading.h"
#include "persist/containers/progress.h"

namespace vornak {
namespace {

using test::ScratchDir;

// A document header: Password 密码 password, DocVersion 数据版本 data version.
class TFilerHead : public TRvPersistent {
  VORNAK_CLASS(TFilerHead)
 public:
  using TRvPersistent::TRvPersistent;
  std::string Password;
  std::string DocVersion;
};

// A document: Caption, Version, Cg 层高 storey height (mm), Chsm 层说明 floor name.
class TFilerDoc : public TCapPersistent {
  VORNAK_CLASS(TFilerDoc)
 public:
  using TCapPersistent::TCapPersistent;
  int32_t Version = 0;
  Extended Cg = 0;
  std::string Chsm;
  // Records IsLoading at the moment the setter runs, so a test can tell whether Chsm was set
  // during a load.
  void SetChsm(std::string s) {
    Chsm = std::move(s);
    loadingWhenSet = IsLoading();
  }
  bool loadingWhenSet = false;
};

}  // namespace

// Both string properties use the field itself as getter and setter.
const ClassInfo& TFilerHead::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TFilerHead, TRvPersistent>(
      "TFilerHead", {Property::String("Password", &TFilerHead::Password, &TFilerHead::Password),
                     Property::String("DocVersion", &TFilerHead::DocVersion, &TFilerHead::DocVersion)});
  return info;
}

// Chsm reads the field directly but writes through SetChsm, which is what loadingWhenSet depends
// on.
const ClassInfo& TFilerDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TFilerDoc, TCapPersistent>(
      "TFilerDoc", {TCapPersistent::CaptionProperty(), Property::Integer("Version", &TFilerDoc::Version, &TFilerDoc::Version),
                    Property::Float("Cg", &TFilerDoc::Cg, &TFilerDoc::Cg),
                    Property::String("Chsm", &TFilerDoc::Chsm, &TFilerDoc::SetChsm)});
  return info;
}

namespace {

class RvFiler : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registering by name lets the loaders create these classes; running SetUp again for each test
    // re-registers them, which registration accepts.
    RegisterClass<TFilerHead>();
    RegisterClass<TFilerDoc>();
    head_.Password = "abc";
    head_.DocVersion = "7.2";
    doc_.SetCaption("示例");
    doc_.Version = 3;
    doc_.Cg = 3300;
    doc_.Chsm = "第一层";
  }
  static void ExpectSameDoc(const TFilerDoc& back, const TFilerDoc& doc) {
    EXPECT_EQ(back.Caption(), doc.Caption());
    EXPECT_EQ(back.Version, doc.Version);
    EXPECT_EQ(back.Cg, doc.Cg);
    EXPECT_EQ(back.Chsm, doc.Chsm);
  }
  ScratchDir dir_;
  TFilerHead head_;
  TFilerDoc doc_;
};

// Written in the order a project is saved: a fresh file, "Info", "Data".
TEST_F(RvFiler, AProjectFileReadsBackTheSameInfoAndData) {
  auto path = dir_ / "p.GJW";
  WriteNewDocument(path, head_);
  WriteInfo(path, head_);
  WriteDocument(path, doc_);
  TFilerHead head;
  TFilerDoc doc;
  EXPECT_TRUE(ReadInfo(path, head));
  EXPECT_TRUE(ReadDocument(path, doc));
  EXPECT_EQ(head.Password, "abc");
  EXPECT_EQ(head.DocVersion, "7.2");
  ExpectSameDoc(doc, doc_);
  // Chsm was set while loading was on, and the flag is off again once ReadDocument returns.
  EXPECT_TRUE(doc.loadingWhenSet);
  EXPECT_FALSE(IsLoading());
}

TEST_F(RvFiler, ACuttingListHasOnlyData) {
  auto path = dir_ / "list.GXW";
  WriteNewDocument(path, doc_);
  auto file = CompoundFile::Open(path, CompoundFile::Mode::ReadOnly);
  // A document written alone yields a single Data stream, so reading Info from it throws
  // ECompoundFileError.
  ASSERT_EQ(file->ListStreams().size(), 1u);
  EXPECT_EQ(file->ListStreams()[0].path, "Data");
  TFilerHead head;
  EXPECT_THROW(ReadInfo(path, head), ECompoundFileError);
}

TEST_F(RvFiler, WriteInfoOnAMissingPathCreatesTheFile) {
  auto path = dir_ / "new.GJW";
  ASSERT_FALSE(std::filesystem::exists(path));
  // WriteInfo creates the file when the path does not exist yet.
  WriteInfo(path, head_);
  TFilerHead head;
  EXPECT_TRUE(ReadInfo(path, head));
  EXPECT_EQ(head.DocVersion, "7.2");
}

TEST_F(RvFiler, SysAndBinFilesStartWith7801) {
  // Both names produce the same compressed format, and LoadCompressedFile creates an object of the
  // saved class.
  for (const char* name : {"p.sys", "SysData.bin"}) {
    SaveCompressedFile(dir_ / name, doc_);
    std::string bytes = ReadWholeFile(dir_ / name, 1 << 20);
    EXPECT_EQ(bytes.substr(0, 2), "\x78\x01") << name;
    auto back = LoadCompressedFile(dir_ / name);
    ASSERT_TRUE(dynamic_cast<TFilerDoc*>(back.get())) << name;
    ExpectSameDoc(static_cast<TFilerDoc&>(*back), doc_);
  }
}

TEST_F(RvFiler, TextFilesStartWithObjectAndTheClassName) {
  SaveTextFile(dir_ / "p.txt", doc_);
  std::string text = ReadWholeFile(dir_ / "p.txt", 1 << 20);
  // Lines end in CR LF, and the first line names the root class.
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "object: TFilerDoc\r\n");
  TFilerDoc back;
  LoadTextFile(dir_ / "p.txt", back);
  ExpectSameDoc(back, doc_);
  // With no target object, loading creates one of the class named in the text.
  auto created = LoadTextFile(dir_ / "p.txt");
  EXPECT_EQ(created->ClassName(), "TFilerDoc");
}

TEST_F(RvFiler, ATruncatedCompressedFileFailsWithoutHanging) {
  SaveCompressedFile(dir_ / "p.bin", doc_);
  std::string bytes = ReadWholeFile(dir_ / "p.bin", 1 << 20);
  // Keeping 2 bytes, half the file, or all but one byte must each throw ECompressionError, and the
  // loading flag must be off afterwards.
  for (size_t keep : {size_t{2}, bytes.size() / 2, bytes.size() - 1}) {
    std::ofstream(dir_ / "cut.bin", std::ios::binary | std::ios::trunc) << bytes.substr(0, keep);
    TFilerDoc back;
    EXPECT_THROW(LoadCompressedFile(dir_ / "cut.bin", back), ECompressionError) << keep;
  }
  EXPECT_FALSE(IsLoading());
}

TEST_F(RvFiler, StreamsCarryCompressedAndTextObjects) {
  MemoryStream compressed;
  WriteCompressedObject(compressed, doc_);
  EXPECT_EQ(compressed.Bytes().substr(0, 2), "\x78\x01");
  // The stream is rewound before reading, because writing left the position at the end.
  compressed.Seek(0);
  TFilerDoc back;
  ReadCompressedObject(compressed, back);
  ExpectSameDoc(back, doc_);

  MemoryStream text;
  WriteObjectText(text, doc_);
  text.Seek(0);
  auto created = ReadObjectText(text);
  ExpectSameDoc(dynamic_cast<TFilerDoc&>(*created), doc_);
}

TEST_F(RvFiler, TheProgressBarEndsClearedAfterEveryLoad) {
  WriteNewDocument(dir_ / "p.GJW", doc_);
  SaveCompressedFile(dir_ / "p.bin", doc_);
  SaveTextFile(dir_ / "p.txt", doc_);
  ProgressBarModel bar;
  SetCurrentProgressBar(&bar);
  TFilerDoc back;
  struct Load {
    const char* name;
    std::function<void()> run;
  } loads[] = {
      {"compound", [&] { ReadDocument(dir_ / "p.GJW", back); }},
      {"compressed", [&] { LoadCompressedFile(dir_ / "p.bin", back); }},
      {"text", [&] { LoadTextFile(dir_ / "p.txt", back); }},
  };
  for (const auto& load : loads) {
    // Starting the bar at 50 of 99 before each load shows that the load itself clears it.
    bar.Start(99, 50);
    load.run();
    EXPECT_TRUE(bar.IsClear()) << load.name;
  }
  SetCurrentProgressBar(nullptr);
}

TEST_F(RvFiler, AnUnknownRootClassIsAClearError) {
  // The root class in this text is not registered, so the load that creates objects throws
  // EClassNotFound.
  std::ofstream(dir_ / "odd.txt", std::ios::binary) << "object: TNoSuchClass\r\nend\r\n";
  EXPECT_THROW(LoadTextFile(dir_ / "odd.txt"), EClassNotFound);
}

// Resource 9002 is tests/persist/data/resource_doc.txt, packed at build time.
TEST_F(RvFiler, ResourcesLoadAsObjects) {
  // The resource can be created as a new TFilerDoc or loaded into an existing one, and an absent
  // id throws EResourceNotFound.
  auto created = LoadResourceObject(9002);
  auto* doc = dynamic_cast<TFilerDoc*>(created.get());
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->Caption(), "资源");
  EXPECT_EQ(doc->Version, 7);
  EXPECT_EQ(doc->Cg, 2900);
  TFilerDoc into;
  LoadResourceObject(9002, into);
  EXPECT_EQ(into.Version, 7);
  EXPECT_THROW(LoadResourceObject(12345), EResourceNotFound);
}

}  // namespace
}  // namespace vornak
