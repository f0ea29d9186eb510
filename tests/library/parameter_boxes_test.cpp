// Parameter boxes: what each painting purpose shows, the printout's
// omissions, the choice box's value, and every box class's round trips.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drawing/figures_view.h"
#include "drawing/recording_canvas.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/library_state.h"
#include "library_fixture.h"
#include "persist/object/class_registry.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"

namespace vornak {
namespace {

struct ParameterBoxesTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterLibraryClasses(); }
};

using test::Occurrences;
using test::PaintedText;

TEST_F(ParameterBoxesTest, EachPurposeShowsTextOrCaption) {
  struct Case {
    const char* caption;
    const char* text;
    PaintPurpose purpose;
    const char* shown;  // null: nothing drawn
  } cases[] = {
      {"Ln", "7200", PaintPurpose::Normal, "7200"},
      {"Ln", "7200", PaintPurpose::Captions, "Ln"},
      {"Ln", "7200", PaintPurpose::CaptionsAsIs, "Ln"},
      {"", "7200", PaintPurpose::Captions, "变量"},
      {"", "7200", PaintPurpose::CaptionsAsIs, ""},  // a parameter box shows an empty caption as it is
      {"Ln", "7200", PaintPurpose::Printing, "7200"},
      {"Ln", "0", PaintPurpose::Printing, nullptr},  // missing from the printout
      {"Ln", "0", PaintPurpose::Normal, "0"},        // but visible on screen
  };
  for (const Case& c : cases) {
    TGjCsEdit box;
    box.SetCaption(c.caption);
    box.SetText(c.text);
    std::string painted = PaintedText(box, c.purpose);
    std::string where = std::string(c.caption) + "/" + c.text + "/" + std::to_string(static_cast<int>(c.purpose));
    if (!c.shown) {
      EXPECT_EQ(Occurrences(painted, "text "), 0) << where << "\n" << painted;
      EXPECT_EQ(Occurrences(painted, "line "), 0) << where;
      continue;
    }
    if (*c.shown) {
      EXPECT_NE(painted.find("\"" + std::string(c.shown) + "\""), std::string::npos) << where << "\n" << painted;
    } else {
      EXPECT_EQ(painted.find("变量"), std::string::npos) << where << "\n" << painted;
    }
    // Four frame sides on screen, none in print.
    EXPECT_EQ(Occurrences(painted, "line "), c.purpose == PaintPurpose::Printing ? 0 : 4) << where;
  }
  // A choice box with an empty caption shows "变量" for purpose 3 as well.
  TGjRadio radio;
  EXPECT_NE(PaintedText(radio, PaintPurpose::CaptionsAsIs).find("\"变量\""), std::string::npos);
}

TEST_F(ParameterBoxesTest, AParameterBoxPrintsBlackWhileItsScreenFontIsBlue) {
  TGjCsEdit box;
  box.SetText("3600");
  EXPECT_EQ(box.Font().Color(), 0xFF0000);
  EXPECT_EQ(box.EditStyle(), TEditStyle::ctByteEdit);
  EXPECT_NE(PaintedText(box, PaintPurpose::Normal).find("color=clBlue"), std::string::npos);
  std::string printed = PaintedText(box, PaintPurpose::Printing);
  EXPECT_EQ(printed.find("color=clBlue"), std::string::npos) << printed;
  TGjGhZjEdit bars;
  EXPECT_EQ(bars.TXWidth(), 300);
  EXPECT_EQ(bars.TXHeight(), 54);
  EXPECT_EQ(bars.EditStyle(), TEditStyle::ctCallListEditor);
}

TEST_F(ParameterBoxesTest, AChoiceBoxTakesTheValueOfTheChosenItem) {
  TGjRadio radio;
  radio.SetCaption("sGjlx");
  radio.Items().SetLines({"直筋", "弯筋", "其他"});
  radio.ItemValues().SetLines({"False", "True"});
  radio.SetInputValue("True");
  EXPECT_EQ(radio.ItemIndex(), 1);
  EXPECT_EQ(radio.Text(), "弯筋");
  EXPECT_EQ(radio.InputValue(), "True");
  radio.SetItemIndex(2);  // no value of its own: the item is the value
  EXPECT_EQ(radio.InputValue(), "其他");
  radio.SetItemIndex(5);
  EXPECT_EQ(radio.ItemIndex(), 2);
}

TEST_F(ParameterBoxesTest, EveryBoxClassStreamsAndSnapshotsBackEqual) {
  for (const char* name : {"TGjCsEdit", "TGjGhZjEdit", "TGjRadio", "TGjMemo"}) {
    std::unique_ptr<TPersistent> made = FindClass(name)->Create(nullptr);
    auto& box = dynamic_cast<TCustomGjInput&>(*made);
    box.SetCaption("Ln");
    box.SetInputValue("7200");
    box.SetTXWidth(420);
    box.Yd().SetXY({15, 25});
    box.SetAlignment(TAlignment::taCenter);
    box.SetFrame(fsLeft | fsBottom);
    std::string bytes;
    TTxWriter(bytes).WriteObject(box);
    std::unique_ptr<TPersistent> read = TTxReader(bytes).ReadRoot();
    ASSERT_EQ(read->ClassName(), name);
    std::string again;
    TTxWriter(again).WriteObject(*read);
    EXPECT_EQ(again, bytes) << name;
    auto* memo = dynamic_cast<TGjMemo*>(read.get());
    EXPECT_EQ(memo ? memo->Strings().Text() : dynamic_cast<TCustomGjInput&>(*read).Text(), memo ? "7200\r\n" : "7200")
        << name;

    std::unique_ptr<TPersistent> copy = FindClass(name)->Create(nullptr);
    RestoreSnapshot(TakeSnapshot(box), dynamic_cast<TRvPersistent&>(*copy));
    EXPECT_EQ(TakeSnapshot(dynamic_cast<TRvPersistent&>(*copy)), TakeSnapshot(box)) << name;
  }
}

}  // namespace
}  // namespace vornak
