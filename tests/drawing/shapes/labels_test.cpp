// Texts, labels and input boxes: painting into the box, fitting the box to
// the text, scaling the font, and the values the input boxes show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/figures_view.h"
#include "drawing/recording_canvas.h"
#include "drawing/shapes/labels.h"
#include "drawing/shapes/text_boxes.h"

namespace vornak {
namespace {

// Paints the figure into a new recording canvas with a default view and an empty clip, and returns
// the recorded commands as text lines.
std::vector<std::string> Paint(TCustomFigure& f) {
  RecordingCanvas canvas;
  TTxFigureSetView view;
  f.PaintNormal(canvas, view, {});
  return canvas.Lines();
}

// rfind from position 0 can only match at the start, so this counts only the lines that begin with
// head.
int CountStarting(const std::vector<std::string>& lines, const std::string& head) {
  int n = 0;
  for (const std::string& l : lines) n += l.rfind(head, 0) == 0;
  return n;
}

TEST(LabelsTest, ALabelFillsItsBoxWritesItsTextInsideAndDrawsItsFrameSides) {
  TTxLabel label;
  label.SetPoints({PickedPoint({0, 100}), PickedPoint({200, 50})});
  label.SetText("AB");
  label.Font().SetSize(10);
  std::vector<std::string> lines = Paint(label);
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  SCOPED_TRACE(all);
  // The picks give left 0, top 50, right 200, bottom 100; the text starts 4 in from the left and 4
  // above the bottom.
  EXPECT_EQ(CountStarting(lines, "fill (0,50,200,100)"), 1);
  EXPECT_EQ(CountStarting(lines, "text (4,96) \"AB\""), 1);
  EXPECT_EQ(CountStarting(lines, "line "), 4);
  EXPECT_EQ(label.EditFontSize(), 10);

  // Transparent drops the fill; the top side alone leaves one line, drawn from right to left at y
  // 100.
  label.SetTransparent(true);
  label.SetFrame(fsTop);
  lines = Paint(label);
  EXPECT_EQ(CountStarting(lines, "fill "), 0);
  EXPECT_EQ(CountStarting(lines, "line (200,100)-(0,100)"), 1);
  EXPECT_EQ(CountStarting(lines, "line "), 1);
}

TEST(LabelsTest, AutoSizeFitsTheBoxToTheText) {
  // Size 10 paints at 25 points, 33 units high; an ASCII letter is 17 wide.
  TTxLabel label;
  label.SetText("AB");
  label.Font().SetSize(10);
  label.SetAutoSize(true);
  Paint(label);
  // Two letters make 34 by 33, so the fitted box is 2 larger each way.
  EXPECT_EQ(label.TXWidth(), 36);
  EXPECT_EQ(label.TXHeight(), 35);

  TTxText text;
  text.SetText("AB");
  text.Font().SetSize(10);
  text.SetAutoSize(true);
  Paint(text);
  // The text box reports half the label's numbers: 36 / 2 and 35 / 2.
  EXPECT_EQ(text.YWidth(), 18);
  EXPECT_EQ(text.YHeight(), 17.5);
}

TEST(LabelsTest, ScalingALabelInSmallStepsChangesItsFont) {
  TTxLabel label;
  label.Font().SetSize(10);
  // Rounding at each step would turn 10 * 1.01 = 10.1 back into 10 every time, so reaching 27
  // shows the font follows the unrounded scale.
  for (int i = 0; i < 100; ++i) label.Transform({0, 0}, nullptr, 0, 1.01L, 1.01L);
  EXPECT_EQ(label.Font().Size(), 27);  // 10 * 1.01^100 = 27.05
  EXPECT_NEAR(label.TXWidth(), 100 * std::pow(1.01L, 100), 1e-9);

  struct Case {
    const char* what;
    Extended sx, sy;
    int32_t size;
    Extended width;
  } cases[] = {
      {"unequal factors keep the font", 2, 3, 10, 200},
      {"a negative factor does nothing", -2, -2, 10, 100},
      {"a zero factor does nothing", 0, 2, 10, 100},
      {"equal factors scale it", 1.5, 1.5, 15, 150},
  };
  // Fresh labels start 100 wide. Unequal factors scale the width by sx but keep the font, and a
  // zero or negative factor changes nothing.
  for (const Case& c : cases) {
    TTxLabel l;
    l.Font().SetSize(10);
    l.Transform({0, 0}, nullptr, 0, c.sx, c.sy);
    EXPECT_EQ(l.Font().Size(), c.size) << c.what;
    EXPECT_EQ(l.TXWidth(), c.width) << c.what;
  }
}

TEST(LabelsTest, ATextBoxStartsAsTheDefaultNote) {
  TTxText text;
  EXPECT_EQ(text.Text(), "标注");
  EXPECT_EQ(text.Font().Name(), "Times New Roman");
  EXPECT_EQ(text.YWidth(), 1000);
  EXPECT_EQ(text.YHeight(), 400);
  EXPECT_EQ(text.Frame(), 0);
  TTxERectangle box;
  EXPECT_EQ(box.Frame(), kAllFrameSides);
  EXPECT_EQ(box.YWidth(), 1000);
}

TEST(LabelsTest, InputBoxesShowTheirValues) {
  TTxEdit edit;
  // An input value equal to an item value shows that item's text, and 7 matches none and shows as
  // given.
  edit.Items().SetLines({"HPB300", "HRB400"});
  edit.ItemValues().SetLines({"1", ""});
  struct Case {
    const char* value;
    const char* text;
  } editCases[] = {{"1", "HPB300"}, {"HRB400", "HRB400"}, {"7", "7"}};
  for (const Case& c : editCases) {
    edit.SetInputValue(c.value);
    EXPECT_EQ(edit.Text(), c.text) << c.value;
  }

  TTxRadioGroup radio;
  radio.Items().SetLines({"左", "右"});
  radio.ItemValues().SetLines({"L", "R"});
  radio.SetInputValue("R");
  EXPECT_EQ(radio.ItemIndex(), 1);
  EXPECT_EQ(radio.Text(), "右");
  radio.SetItemIndex(0);
  EXPECT_EQ(radio.InputValue(), "L");
  EXPECT_EQ(radio.Text(), "左");
  // X matches no item value, which clears the selection to -1.
  radio.SetInputValue("X");
  EXPECT_EQ(radio.ItemIndex(), -1);

  TTxCheckGroup check;
  check.Items().SetLines({"a", "b", "c"});
  // Item texts come comma-separated in any order, and CheckItems holds one 0 or 1 per item, in
  // item order.
  check.SetInputValue("c,a");
  EXPECT_EQ(check.CheckItems(), "101");
  EXPECT_TRUE(check.IsMarked(2));
  EXPECT_FALSE(check.IsMarked(1));
}

}  // namespace
}  // namespace vornak
