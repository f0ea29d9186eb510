// The file form of sheets and figure sets: published properties through the
// object stream and its text form, read back into the same drawing.
#include <gtest/gtest.h>

#include "drawing/figures/aux_axis_definitions.h"
#include "drawing/figures/font_snapshot.h"
#include "drawing/figures/found_space.h"
#include "drawing/figures/mlt_line.h"
#include "figure_test_support.h"
#include "persist/stream/object_text.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"

namespace vornak {
namespace {

struct StreamFixture : ::testing::Test {
  void SetUp() override {
    testing::RegisterFigureTestClasses();
    TTxFoundZbx& system = *testing::AddTo(doc, testing::FixtureSystem("Z1"));
    system.SetXzjd(30);
    auto aux = std::make_unique<TTxFoundFz>();
    aux->SetCFzLx(static_cast<int32_t>(AuxAxisKind::Offset));
    auto& offset = static_cast<TTxDefFzPyZz&>(aux->DefFz());
    offset.SetZbx("Z1");
    offset.SetZxbh("B");
    offset.SetPy(-750);
    testing::AddTo(doc, std::move(aux));
    point = testing::AddTo(doc, std::make_unique<TTxDefineDwd>());
    point->PlaceAt(nullptr, system.PointAtOffsets("B", "2", 500, -200)->point);
    auto group = std::make_unique<TTxFigureSet>();
    group->SetStretch(true);
    auto line = std::make_unique<TTxMltLine>();
    line->AddVertex({0, 0}).SetArc({50, 0}, 50, true);
    line->AddVertex({100, 0});
    group->AddFigure(std::move(line));
    TTxFigureSet* added = testing::AddTo(doc, std::move(group));
    added->PlaceAt(nullptr, {20000, 10000});
  }
  std::unique_ptr<TTxFoundSpace> RoundTrip() {
    std::string bytes;
    TTxWriter(bytes).WriteObject(doc.Sheet());
    std::unique_ptr<TPersistent> read = TTxReader(bytes).ReadRoot();
    auto* sheet = dynamic_cast<TTxFoundSpace*>(read.get());
    if (!sheet) return nullptr;
    read.release();
    std::unique_ptr<TTxFoundSpace> result(sheet);
    result->UpdateSet();
    return result;
  }
  testing::TSheetDoc doc;
  TTxDefineDwd* point = nullptr;
};

// A snapshot keeps a font's size, a font given by its cell height (a
// positive Height, a negative size) too; size 0 leaves the default.
TEST(FontSnapshot, KeepsTheSizeOfEveryHeight) {
  const struct {
    int32_t height;
    int32_t size;
  } cases[] = {{-11, 8}, {-16, 12}, {7, -5}, {12, -9}, {0, 8}};
  for (const auto& c : cases) {
    TRvFont font;
    font.SetHeight(c.height);
    std::string bytes;
    ValueWriter writer(bytes);
    WriteFontSnapshot(writer, font);
    TRvFont copy;
    ValueReader reader(bytes);
    ReadFontSnapshot(reader, copy);
    EXPECT_EQ(copy.Size(), c.size) << c.height;
  }
}

TEST_F(StreamFixture, ASheetReadsBackAsTheSameDrawing) {
  std::unique_ptr<TTxFoundSpace> read = RoundTrip();
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Zbxs().Count(), 1);
  const TTxFoundZbx& system = read->Zbxs().System(0);
  EXPECT_EQ(system.Caption(), "Z1");
  EXPECT_EQ(system.Xzjd(), 30);
  EXPECT_EQ(system.SecondAxes().Count(), 3);
  EXPECT_EQ(read->MainCrossings().size(), 6u);
  ASSERT_EQ(read->Dwd().Count(), 1);
  EXPECT_EQ(read->Dwd().Point(0).Dwd().Point(), point->Dwd().Point());
  EXPECT_EQ(read->Dwd().Point(0).Dwd().GetText(), "2/500 ,B/-200");
  ASSERT_EQ(read->FuZx().Count(), 1);
  ASSERT_NE(read->FuZx().Axis(0).Carrier(), nullptr);
  EXPECT_EQ(read->FuZx().Axis(0).Carrier()->StartPoint(), doc.Sheet().FuZx().Axis(0).Carrier()->StartPoint());
  ASSERT_EQ(read->FigureCount(), 1);
  auto& group = dynamic_cast<TTxFigureSet&>(*read->Figure(0));
  EXPECT_EQ(group.Yd().Point(), (ModelPoint{20000, 10000}));
  auto& line = dynamic_cast<TTxMltLine&>(*group.Figure(0));
  ASSERT_EQ(line.Edges().size(), 1u);
  EXPECT_FALSE(line.Edges()[0].CounterClockwise);
  EXPECT_EQ(read->TXWidth(), 56000);
  EXPECT_FALSE(read->Transparent());
  EXPECT_EQ(read->Bounds(), doc.Sheet().Bounds());
}

TEST_F(StreamFixture, TheTextFormShowsTheFramings) {
  std::string bytes, text;
  TTxWriter(bytes).WriteObject(doc.Sheet());
  ObjectBinaryToText(bytes, text);
  for (const char* expected : {"object: TTxFoundSpace", "Zbxs = vaSameList: TTxCollectZbx<",
                               "ZZDef = object: TTxDefZjZbx", "ZVZ = vaSameList: TTxCollectDefZz<",
                               "FuZx = vaSameList: TTxCollectFz<", "DefFz = object: TTxDefFzPyZz",
                               "Figures = vaUndoSaveList: TTxCollectFigure<", "item = TTxFigureSet",
                               "Yd = object: TTxPointOff", "py = object: TTxFoundPy", "Transparent = False",
                               "PPen.Style = psDot", "YBj = -50"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  EXPECT_EQ(text.find("ZScale"), std::string::npos);  // derived, never stored
  // Read back from the text (whole numbers come back as integers), the
  // sheet writes the same stream again.
  std::string back, again;
  ObjectTextToBinary(text, back);
  std::unique_ptr<TPersistent> read = TTxReader(back).ReadRoot();
  TTxWriter(again).WriteObject(*read);
  EXPECT_EQ(again, bytes);
}

TEST_F(StreamFixture, AStreamLosesNothingWhenReadIntoADocument) {
  std::string bytes;
  TTxWriter(bytes).WriteObject(doc.Sheet());
  testing::TSheetDoc other;
  TTxReader(bytes).ReadRoot(other.Sheet());
  other.Sheet().UpdateSet();
  EXPECT_EQ(other.Sheet().Zbxs().System(0).Document(), &other);
  ModelPoint p = other.Sheet().Zbxs().System(0).PointAtOffsets("B", "2", 100, -100)->point;
  std::optional<AxisOffsets> axes = other.Sheet().FindCoordSystemAt(p)->NearestAxes(p);
  ASSERT_TRUE(axes);
  EXPECT_EQ(axes->verticalAxis, "2");
  EXPECT_NEAR(static_cast<double>(axes->verticalOffset), 100, 1e-6);
  EXPECT_NEAR(static_cast<double>(axes->horizontalOffset), -100, 1e-6);
  EXPECT_EQ(other.Sheet().Bounds(), doc.Sheet().Bounds());
}

}  // namespace
}  // namespace vornak
