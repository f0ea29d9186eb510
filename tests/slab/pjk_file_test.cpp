// Slab files: a sheet reads back equal, the container holds "Data" only
// with a level-1 zlib stream and no page settings, and a damaged file is
// refused with a message and changes nothing.
#include <gtest/gtest.h>

#include "persist/containers/compound_file.h"
#include "persist/containers/compression.h"
#include "persist/containers/file_containers.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"
#include "persist/stream/object_text.h"
#include "persist/text/errors.h"
#include "project/file_layer.h"
#include "slab/pjk_file.h"
#include "slab_test_support.h"

namespace vornak {
namespace {

using namespace test;
namespace use = figure_use;

struct PjkFileTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterSlabTestClasses(); }
  void SetUp() override {
    TGclSpace& sheet = doc.Sheet();
    Put(sheet, ElementRect(use::kSlab, 3000, 2000, 6000, 4000, "B1"));
    Put(sheet, ElementRect(use::kColumn, 0, 0, 400, 400, "KZ1"));
    Put(sheet, ElementBand(use::kBeam, {0, 4000}, {6000, 4000}, 250));
    Put(sheet, ElementRect(use::kHole, 4000, 1000, 600, 600));
    auto* rect = Put(sheet, std::make_unique<TPjRectBan>());
    rect->Zd().SetXY({3000, 3000});
    rect->X.DjGhZj = "B10@150";
    rect->SetCaption("B2");
    auto* negative = Put(sheet, MakeBar<TPjLineFj>({0, 0}, {0, 4000}));
    negative->SetFjGhZj("B8@200");
    negative->SetGLength(1800);
    auto* bottom = Put(sheet, MakeBar<TPjLineDj>({0, 2000}, {6000, 2000}));
    bottom->GhZj = "A10@150";
    bottom->BBh = "B1";
    bottom->PlaceBreak({3000, 2000}, 0);
    auto* top = Put(sheet, MakeBar<TPjLineMj>({3000, 0}, {3000, 4000}));
    top->SetBLx(TBxlx::blArc);
    top->Remark = "not in files";
    doc.SetPaperKind(9);
  }
  TGclFiguresDoc doc;
};

std::string ObjectText(const std::string& pjk) {
  auto compound = CompoundFile::FromImage(pjk, "x.PJK");
  auto stream = compound->OpenStream("Data");
  std::string compressed(stream->Size(), '\0');
  stream->ReadExact(compressed.data(), compressed.size());
  EXPECT_EQ(compressed.substr(0, 2), std::string("\x78\x01", 2));
  std::string text;
  ObjectBinaryToText(DecompressBytes(compressed), text);
  return text;
}

TEST_F(PjkFileTest, ASheetReadsBackEqualFromTheFile) {
  MemoryFiles files;
  WriteSlabFile(files, "a.PJK", doc);
  TGclFiguresDoc read;
  EXPECT_TRUE(ReadSlabFile(files, "a.PJK", read).empty());
  TGclSpace& back = read.Sheet();
  EXPECT_EQ(back.ListZu().Count(), 1);
  EXPECT_EQ(back.ListLia().Count(), 1);
  EXPECT_EQ(back.ListBan().Count(), 2);
  EXPECT_EQ(back.ListDon().Count(), 1);
  EXPECT_EQ(back.ListDj().At(0).Djds().Break(0).Bar(), &back.ListDj().At(0));
  EXPECT_EQ(back.ListMj().At(0).Remark, "");  // the remark lives in snapshots only
  back.ListMj().At(0).Remark = "not in files";
  EXPECT_EQ(TakeSnapshot(back), TakeSnapshot(doc.Sheet()));
  EXPECT_EQ(SlabFileBytes(read), SlabFileBytes(doc));
  EXPECT_NE(read.PaperKind(), 9);
}

TEST_F(PjkFileTest, TheFileHoldsDataOnlyWithTheSheetAsFigures) {
  std::string bytes = SlabFileBytes(doc);
  auto compound = CompoundFile::FromImage(bytes, "x.PJK");
  ASSERT_EQ(compound->ListStreams().size(), 1u);
  EXPECT_EQ(compound->ListStreams()[0].path, "Data");
  std::string text = ObjectText(bytes);
  EXPECT_EQ(text.find("object: TGclFiguresDoc\r\n  Figures = object: TGclSpace\r\n"), 0u) << text.substr(0, 200);
  for (const char* absent : {"PaperKind", "Remark", "Layer", "ShowRange"}) EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  for (const char* present : {"ListZu = vaUndoSaveList", "TWdbxRectangle", "TPjRectBan", "ListFj = vaSameList",
                              "Djds = vaSameList"}) {
    EXPECT_NE(text.find(present), std::string::npos) << present;
  }
}

TEST_F(PjkFileTest, ADamagedFileIsRefusedAndChangesNothing) {
  std::string good = SlabFileBytes(doc);
  std::string notACompoundFile = "TPF0 not a compound file";
  std::string truncated = good.substr(0, good.size() / 2);
  std::string corrupted = good;
  for (size_t i = 1536; i < corrupted.size() && i < 1600; ++i) corrupted[i] = '\xA5';
  TGclFiguresDoc other;
  other.Sheet().AddFigure(ElementRect(use::kSlab, 0, 0, 100, 100, "B9"));
  std::string otherSnapshot = TakeSnapshot(other.Sheet());
  for (const std::string* bytes : {&notACompoundFile, &truncated, &corrupted}) {
    try {
      ReadSlabFileBytes(*bytes, "bad.PJK", other);
      ADD_FAILURE() << "read a damaged file";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()).find("图形配筋文件bad.PJK无法读入"), 0u) << e.what();
    }
    EXPECT_EQ(TakeSnapshot(other.Sheet()), otherSnapshot);
  }
}

TEST_F(PjkFileTest, ValuesOutOfTheSettersRangesKeepTheirDefaults) {
  const std::string text =
      "object: TGclSpace\r\n"
      "  Scale = 0\r\n"
      "  TXWidth = 5\r\n"
      "  ListLia = vaUndoSaveList: TTxCollectLia<\r\n"
      "    item = TWdbxRectArc\r\n"
      "      Width = 0\r\n"
      "    end>\r\n"
      "  ListDj = vaSameList: TTxCollectPjLineDj<\r\n"
      "    item\r\n"
      "      BYBj = -5\r\n"
      "      Djds = vaSameList: TCollectPjLineDjd<\r\n"
      "        item\r\n"
      "          Position = -1\r\n"
      "        end>\r\n"
      "    end>\r\n"
      "end\r\n";
  std::string stream;
  ObjectTextToBinary(text, stream);
  TGclSpace sheet;
  TTxReader(stream).ReadRoot(sheet);
  EXPECT_EQ(sheet.Scale(), 0.005L);
  EXPECT_EQ(sheet.TXWidth(), 56000);
  ASSERT_EQ(sheet.ListLia().Count(), 1);
  EXPECT_GT(static_cast<TCustomRectArc&>(sheet.ListLia().Element(0)).Width(), 0);
  ASSERT_EQ(sheet.ListDj().Count(), 1);
  EXPECT_EQ(sheet.ListDj().At(0).BYBj(), 0);
  ASSERT_EQ(sheet.ListDj().At(0).Djds().Count(), 1);
  EXPECT_EQ(sheet.ListDj().At(0).Djds().Break(0).Position(), 0);
  EXPECT_EQ(sheet.ListDj().At(0).Djds().Break(0).Bar(), &sheet.ListDj().At(0));
  // A break point taken out through the sheet leaves its bar.
  TPjLineDjd* b = &sheet.ListDj().At(0).Djds().Break(0);
  EXPECT_NE(sheet.RemoveFigure(b), nullptr);
  EXPECT_EQ(sheet.ListDj().At(0).Djds().Count(), 0);
}

TEST_F(PjkFileTest, AFileOfAnotherDocumentIsRefused) {
  auto compound = CompoundFile::Create({});
  std::string objectStream;  // a sheet on its own is no slab document
  {
    std::string text = "object: TGclSpace\r\nend\r\n";
    ObjectTextToBinary(text, objectStream);
  }
  WriteCompressedBytes(*compound->CreateStream("Data"), objectStream);
  EXPECT_THROW(ReadSlabFileBytes(compound->Image(), "sheet.PJK", doc), Error);
  EXPECT_EQ(doc.Sheet().ListBan().Count(), 2);
}

}  // namespace
}  // namespace vornak
