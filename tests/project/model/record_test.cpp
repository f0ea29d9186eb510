// Component records: index texts, ranges, kinds and their elements, copies.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/stream/value_stream.h"

namespace vornak {

namespace {

// Every test starts from a project with the shipped system data loaded.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::PrepareProject(project_);
  }
  TGjProject project_;
};

// Returns the key text and the displayed text of a field; if GetFieldText fails, the test is
// marked failed and both texts are empty.
std::pair<std::string, std::string> Field(const TGjsjkItem& record, const std::string& field) {
  std::pair<std::string, std::string> texts;
  EXPECT_TRUE(record.GetFieldText(field, texts.first, texts.second)) << field;
  return texts;
}

// A Bhchd of 0 shows the class's cover, 25, in brackets. Once Bhchd is 30 it shows plainly, and a
// Djlx of 0 shows the class's splice type in brackets instead. With ShowGjLong off, only the
// number is shown.
TEST_F(RecordTest, ComponentNumberKeyAndDescription) {
  TGjsjkItem& record = test::AddRecord(project_, {"1", "1", "KZ1,2,0,3", "上部", "0:A1"});
  EXPECT_EQ(Field(record, "Gjbh"), std::make_pair(std::string("KZ1,2,0,3"),
                                                  std::string("KZ1(个数=2,保护层=[25],接头=3)")));
  record.SetBhchd(30);
  record.SetDjlx(0);
  std::string splice = std::to_string(project_.ClassSpliceType(1));
  EXPECT_EQ(Field(record, "Gjbh").second, "KZ1(个数=2,保护层=30,接头=[" + splice + "])");
  project_.SysData().SetShowGjLong(false);
  EXPECT_EQ(Field(record, "Gjbh").second, "KZ1");
}

TEST_F(RecordTest, FloorAndClassTexts) {
  TGjsjkItem& record = test::AddRecord(project_, {"1", "1", "KZ1", "", "0:"});
  // The key text of Csh is zero-padded to seven digits; the displayed text is the floor's name.
  EXPECT_EQ(Field(record, "Csh"), std::make_pair(std::string("0000001"), std::string("第一层")));
  EXPECT_EQ(Field(record, "Fxgcdh").second, "柱");
  record.SetCsh(99);
  record.SetFxgcdh(42);
  // The field texts say that a floor or class is missing, while FloorText still gives the bare
  // number.
  EXPECT_EQ(Field(record, "Csh").second, "楼层号99没找到");
  EXPECT_EQ(Field(record, "Fxgcdh").second, "分项号42没找到");
  EXPECT_EQ(project_.FloorText(99), "99");
  EXPECT_EQ(project_.ClassText(1), "柱");
  // KeyText joins Csh, the number and the empty Srsm with colons.
  EXPECT_EQ(record.KeyText(), "99:KZ1:");
}

// Djcd is kept between 0 and 50: 51 is stored as 50 and -1 as 0.
TEST_F(RecordTest, LapSettingKeepsItsRange) {
  struct Case {
    int32_t set;
    int32_t stored;
  };
  TGjsjkItem record;
  for (const Case& c : {Case{50, 50}, Case{51, 50}, Case{0, 0}, Case{-1, 0}, Case{7, 7}}) {
    record.SetDjcd(c.set);
    EXPECT_EQ(record.Djcd(), c.stored) << c.set;
  }
}

TEST_F(RecordTest, KindChangeReplacesTheElementOnlyWhenItDiffers) {
  TGjsjkItem& record = test::AddRecord(project_, {"1", "1", "KZ1", "", "4:Z1"});
  TRecordElement* element = &record.ZElement();
  EXPECT_EQ(element->ClassName(), "TGjsjElement_Zu");
  test::EnteredValues(record).AddLines({"B=500"});
  // Setting the same kind keeps the element and its values; the lookup "b" still finds B, so
  // FindValue ignores letter case.
  record.SetLx(4);
  EXPECT_EQ(&record.ZElement(), element);
  EXPECT_EQ(test::EnteredValues(record).FindValue("b"), "500");
  // Kind 77 has no element class, so an error element owned by the record replaces the old one,
  // and the entered values are gone.
  record.SetLx(77);
  EXPECT_EQ(record.ZElement().ClassName(), "TGjsjElement_Error");
  EXPECT_EQ(record.ZElement().GetDescription(), "未定义");
  EXPECT_EQ(record.ZElement().Owner(), &record);
  EXPECT_FALSE(test::EnteredValues(record).FindValue("B"));
  EXPECT_EQ(Field(record, "Lx"), std::make_pair(std::string("77:"), std::string("未定义:")));
}

TEST_F(RecordTest, FieldTextsSplitIntoTheFields) {
  TGjsjkItem record;
  // Five comma parts fill GjBh, Xtgs, Bhchd, Djlx and KzLx in that order.
  record.SetFieldText("Gjbh", "KZ1,2,30,3,1");
  EXPECT_EQ(record.GjBh(), "KZ1");
  EXPECT_EQ(record.Xtgs(), 2);
  EXPECT_EQ(record.Bhchd(), 30);
  EXPECT_EQ(record.Djlx(), 3);
  EXPECT_EQ(record.KzLx(), 1);
  // With three parts, only the last is read as the count, and "A,B" stays whole as the number.
  record.SetFieldText("Gjbh", "A,B,3");
  EXPECT_EQ(record.GjBh(), "A,B");
  EXPECT_EQ(record.Xtgs(), 3);
  record.SetFieldText("Lx", "4:KZ-A");
  EXPECT_EQ(record.Lx(), 4);
  EXPECT_EQ(record.ZElement().Mbbh(), "KZ-A");
  // "0/99998" reads as Csh -2, in the same form the tree uses for -1, "0/99999".
  record.SetFieldText("Csh", "0/99998");
  EXPECT_EQ(record.Csh(), -2);
}

// The clone gets its own element, owned by the copy, with equal snapshot bytes; reading the
// record's snapshot into a fresh record reproduces the same bytes and the entered H value.
TEST_F(RecordTest, ClonesAndSnapshotsAreDeep) {
  TGjsjkItem& record = test::AddRecord(project_, {"2", "1", "KZ2,3,0,0", "下部", "4:Z1"});
  test::EnteredValues(record).AddLines({"H=3000"});
  std::unique_ptr<TDocItem> clone = record.Clone();
  auto& copy = dynamic_cast<TGjsjkItem&>(*clone);
  EXPECT_NE(&copy.ZElement(), &record.ZElement());
  EXPECT_EQ(copy.ZElement().Owner(), &copy);
  EXPECT_EQ(test::Snapshot(copy), test::Snapshot(record));
  TGjsjkItem read;
  std::string bytes = test::Snapshot(record);
  ValueReader reader(bytes);
  read.ReadData(reader);
  EXPECT_EQ(test::Snapshot(read), bytes);
  EXPECT_EQ(test::EnteredValues(read).FindValue("H"), "3000");
}

}  // namespace
}  // namespace vornak
