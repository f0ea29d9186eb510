// The inspector's rows over real shapes: which properties a selection
// offers, the cell texts and editors, nested and set-member rows, and the
// reading of edited text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/inspector/inspector_texts.h"
#include "drawing/inspector/property_row.h"
#include "drawing/shapes/labels.h"
#include "drawing/shapes/shape_classes.h"
#include "persist/object/graphic_objects.h"
#include "persist/object/loading.h"
#include "persist/text/format.h"

namespace vornak {
namespace {

// Walks the rows one name per level, descending through each found row's children. At each level
// the last row with that exact name wins, and a missing name gives null. An empty path also gives
// null.
const PropertyRow* Find(const PropertyRows& rows, const std::vector<std::string>& path) {
  const PropertyRows* level = &rows;
  const PropertyRow* found = nullptr;
  for (const std::string& name : path) {
    found = nullptr;
    for (const auto& row : *level) {
      if (row->Name() == name) found = row.get();
    }
    if (!found) return nullptr;
    level = &found->Children();
  }
  return found;
}

struct PropertyRowTest : ::testing::Test {
  // Hidden property names are shared across tests, so they are cleared both before and after each
  // test.
  void SetUp() override {
    RegisterShapeClasses();
    ClearHiddenPropertyNames();
  }
  void TearDown() override { ClearHiddenPropertyNames(); }
  // Two labels give a selection of one class, and the rectangle gives a mix of classes.
  TTxLabel a, b;
  TTxSRectangle box;
};

TEST_F(PropertyRowTest, OnlyPropertiesEveryObjectHasAreOfferedAndHiddenNamesNever) {
  // Rows for several objects keep only the properties all of them have. The labels' Font is
  // missing once a rectangle joins, and every mixed row also exists for the label alone.
  PropertyRows labelOnly = BuildPropertyRows({&a});
  PropertyRows mixed = BuildPropertyRows({&a, &box});
  EXPECT_NE(Find(labelOnly, {"Font"}), nullptr);
  EXPECT_EQ(Find(mixed, {"Font"}), nullptr);
  EXPECT_NE(Find(mixed, {"Frame"}), nullptr);
  EXPECT_NE(Find(mixed, {"Yd"}), nullptr);
  for (const auto& row : mixed) EXPECT_NE(Find(labelOnly, {row->Name()}), nullptr) << row->Name();

  // The hidden name is given in lower case, yet it hides Frame, so matching ignores case.
  AddHiddenPropertyName("frame");
  EXPECT_EQ(Find(BuildPropertyRows({&a, &box}), {"Frame"}), nullptr);
  // An empty selection builds no rows.
  EXPECT_TRUE(BuildPropertyRows({}).empty());
}

TEST_F(PropertyRowTest, CellTextsAndEditorsByKind) {
  // 12.3456789 is shown rounded to five decimals as 12.34568. Frame bits 0b0101 are fsLeft and
  // fsRight, with fsTop on bit 1 and fsBottom on bit 3, as the set-member test confirms.
  a.SetTXWidth(12.3456789L);
  a.Font().SetColor(0x00123456);
  a.SetFrame(0b0101);
  PropertyRows rows = BuildPropertyRows({&a});
  struct Case {
    std::vector<std::string> path;
    std::string text;
    TEditStyle style;
    bool choicesOnly;
  };
  const Case cases[] = {
      {{"Alignment"}, "taLeftJustify", TEditStyle::ctTAlignment, true},
      {{"AutoSize"}, "False", TEditStyle::ctCallList, true},
      {{"TxWidth"}, "12.34568", TEditStyle::ctNumEdit, false},
      {{"Frame"}, "[fsLeft,fsRight]", TEditStyle::ctEdit, false},
      {{"Frame", "fsTop"}, "False", TEditStyle::ctCallList, true},
      {{"Frame", "fsRight"}, "True", TEditStyle::ctCallList, true},
      {{"Font"}, inspector_texts::kSubData, TEditStyle::ctCallEditor, false},
      {{"Font", "Color"}, "$00123456", TEditStyle::ctTColor, false},
      {{"Font", "Name"}, "宋体", TEditStyle::ctEdit, false},
      {{"Font", "Style"}, "[]", TEditStyle::ctEdit, false},
      {{"Font", "Height"}, "-11", TEditStyle::ctIntEdit, false},
      {{"PPen"}, inspector_texts::kSubData, TEditStyle::ctShow, false},
      {{"PPen", "Color"}, "clBlack", TEditStyle::ctTColor, false},
      {{"PPen", "Style"}, "psSolid", TEditStyle::ctTPenStyle, true},
      {{"PPen", "Mode"}, "pmCopy", TEditStyle::ctTPenMode, true},
      {{"PBrush", "Style"}, "bsSolid", TEditStyle::ctTBrushStyle, true},
  };
  // Each set member gets a child row that shows True or False. Font opens an editor, while PPen's
  // own cell is read-only and only groups its sub-rows.
  for (const Case& c : cases) {
    const PropertyRow* row = Find(rows, c.path);
    ASSERT_NE(row, nullptr) << c.path.back();
    EXPECT_EQ(row->Text(), c.text) << c.path.back();
    EXPECT_EQ(row->EditStyle(), c.style) << c.path.back();
    EXPECT_EQ(row->ChoicesOnly(), c.choicesOnly) << c.path.back();
  }
  EXPECT_TRUE(Find(rows, {"PPen"})->IsReadOnly());
  EXPECT_TRUE(Find(rows, {"Font"})->IsFont());
}

TEST_F(PropertyRowTest, ChoicesCarryTheChineseNamesOfIdentifiers) {
  PropertyRows rows = BuildPropertyRows({&a});
  std::vector<Choice> pen = Find(rows, {"PPen", "Style"})->Choices();
  // Pen styles offer seven choices and colours offer 42, each pairing the stored identifier with
  // its Chinese name. Booleans pair each text with itself, and numeric rows offer no choices.
  ASSERT_EQ(pen.size(), 7u);
  EXPECT_EQ(pen[1], (Choice{"psDash", "破折线"}));
  std::vector<Choice> colors = Find(rows, {"Font", "Color"})->Choices();
  ASSERT_EQ(colors.size(), 42u);
  EXPECT_EQ(colors[9], (Choice{"clRed", "红色"}));
  EXPECT_EQ(Find(rows, {"AutoSize"})->Choices(), (std::vector<Choice>{{"False", "False"}, {"True", "True"}}));
  EXPECT_TRUE(Find(rows, {"TxWidth"})->Choices().empty());
}

TEST_F(PropertyRowTest, DifferingValuesShowEmptyAndEqualOnesShowTheValue) {
  // 0x0000FF is clRed and 0xFF0000 is clBlue, so the two labels' colours differ.
  a.Font().SetColor(0x0000FF);
  b.Font().SetColor(0xFF0000);
  PropertyRows rows = BuildPropertyRows({&a, &b});
  EXPECT_EQ(Find(rows, {"Font", "Color"})->Text(), "");
  EXPECT_EQ(Find(rows, {"Font", "Name"})->Text(), "宋体");
  // Rows keep reading their targets, so changing b after the rows are built changes the shown
  // text.
  b.Font().SetColor(0x0000FF);
  EXPECT_EQ(Find(rows, {"Font", "Color"})->Text(), "clRed");  // read live
}

TEST_F(PropertyRowTest, RefusedTextsNameTheirError) {
  PropertyRows rows = BuildPropertyRows({&a});
  struct Case {
    std::vector<std::string> path;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {{"TxWidth"}, "12,5", inspector_texts::kNotANumber},
      {{"TxWidth"}, "", inspector_texts::kNotANumber},
      {{"Font", "Height"}, "1.5", inspector_texts::kNotAnInteger},
      {{"Font", "Height"}, "99999999999", inspector_texts::kNotAnInteger},
      {{"Font", "Color"}, "clPink", inspector_texts::kNotAColor},
      {{"Alignment"}, "居中", inspector_texts::kNotInList},
      {{"AutoSize"}, "yes", inspector_texts::kNotInList},
      {{"Frame"}, "[fsLeft,fsMiddle]", inspector_texts::kNotASet},
      {{"Frame"}, "fsLeft", inspector_texts::kNotASet},
      {{"Frame"}, "[fsLeft,]", inspector_texts::kNotASet},
      {{"Frame", "fsTop"}, "1", inspector_texts::kNotInList},
  };
  // With one target Parse gives one result, and a refused text leaves its value empty and names an
  // inspector error text. Decimal commas, blank text, fractional or overflowing heights and
  // unknown colours are all refused. So are Chinese names in place of identifiers, and set texts
  // that lack brackets, name unknown members or contain an empty item.
  for (const Case& c : cases) {
    std::vector<ParsedValue> parsed = Find(rows, c.path)->Parse(c.text);
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_FALSE(parsed[0].value) << c.text;
    EXPECT_STREQ(parsed[0].error, c.error) << c.text;
  }
}

TEST_F(PropertyRowTest, AcceptedTextsReachEveryObject) {
  // Both labels are targets, so each accepted text must show the same way on each of them.
  PropertyRows rows = BuildPropertyRows({&a, &b});
  struct Case {
    std::vector<std::string> path;
    const char* text;
    const char* shownAfter;
  };
  const Case cases[] = {
      {{"TxWidth"}, " 250.5 ", "250.5"},
      {{"Font", "Color"}, "clblue", "clBlue"},
      {{"Font", "Color"}, "$00102030", "$00102030"},
      {{"Font", "Height"}, "-16", "-16"},
      {{"Alignment"}, "TACENTER", "taCenter"},
      {{"AutoSize"}, "true", "True"},
      {{"Frame"}, "[ fsBottom , fsLeft ]", "[fsLeft,fsBottom]"},
      {{"Frame"}, "[]", "[]"},
      {{"Caption"}, "标注1", "标注1"},
  };
  // Spaces around a number are trimmed, and identifiers match without regard to case and come back
  // in their stored spelling. Set members are shown in bit order, whatever order they were typed
  // in.
  for (const Case& c : cases) {
    const PropertyRow* row = Find(rows, c.path);
    std::vector<PropertyValue> values;
    // Every text in this table is accepted, so each parsed value is present.
    for (ParsedValue& p : row->Parse(c.text)) values.push_back(*p.value);
    row->Write(values);
    EXPECT_EQ(row->TextOf(row->Targets()[0]), c.shownAfter) << c.text;
    EXPECT_EQ(row->TextOf(row->Targets()[1]), c.shownAfter) << c.text;
  }
}

TEST_F(PropertyRowTest, ASetMemberChangesOnlyItsBitOfEachObject) {
  a.SetFrame(0b0011);  // fsLeft, fsTop
  b.SetFrame(0b1000);  // fsBottom
  PropertyRows rows = BuildPropertyRows({&a, &b});
  const PropertyRow* right = Find(rows, {"Frame", "fsRight"});
  // The two frames differ, so the whole set shows as empty.
  EXPECT_EQ(Find(rows, {"Frame"})->Text(), "");
  std::vector<PropertyValue> values;
  for (ParsedValue& p : right->Parse("True")) values.push_back(*p.value);
  // Writing one member sets bit 2 in each object and keeps the other bits, so 0b0011 becomes
  // 0b0111 and 0b1000 becomes 0b1100.
  right->Write(values);
  EXPECT_EQ(a.Frame(), 0b0111);
  EXPECT_EQ(b.Frame(), 0b1100);
  EXPECT_EQ(right->Text(), "True");
}

}  // namespace
}  // namespace vornak
