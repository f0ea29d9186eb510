// Template spaces with their figures: the sheet the constructor sets, the
// boxes synchronised with the text, values shown on boxes and bar lines, and
// a space with figures streamed back equal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "library/color_config.h"
#include "library/figure_items/bar_line.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/library_state.h"
#include "library/mb_set_space.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

// Library classes are registered once for the whole suite, before its first test; the streaming
// test reads objects back and needs them known by then.
struct SpaceFiguresTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterLibraryClasses(); }
};

// Caption and text are both set to the name, so a new box shows its caption and counts as unfilled
// until SetInputValue; the returned reference stays usable because the space now owns the box.
TGjCsEdit& AddBox(TCustomMbSpace& space, const std::string& caption) {
  auto box = std::make_unique<TGjCsEdit>();
  box->SetCaption(caption);
  box->SetText(caption);
  TGjCsEdit& held = *box;
  space.AddFigure(std::move(box));
  return held;
}

TEST_F(SpaceFiguresTest, ConstructorsSetTheSheet) {
  TGjSpace bar;
  EXPECT_EQ(bar.TXWidth(), 500);
  EXPECT_EQ(bar.TXHeight(), 150);
  EXPECT_EQ(bar.AbsGap(), 10);
  EXPECT_EQ(bar.PBrush().Color(), 0xFFFFFF);
  EXPECT_FALSE(bar.Transparent());
  TGgSpace stirrup;
  EXPECT_EQ(stirrup.TXWidth(), 400);
  EXPECT_EQ(stirrup.AbsGap(), 20);
  TMbLiaSpace set;
  EXPECT_EQ(set.TXWidth(), 550);
  EXPECT_EQ(set.TXHeight(), 400);
}

// A box whose name has no statement yet gets one inserted right after the header, indented by five
// spaces and ahead of Ln1, so ParamList lists Ln first.
TEST_F(SpaceFiguresTest, AFilledBoxWritesItsValueIntoTheText) {
  TMbSpace space;
  space.SetText({"构件参数", "Ln1=3600;", "钢筋计算", "结束;"});
  TGjCsEdit& ln = AddBox(space, "Ln");
  ln.SetInputValue("7200");
  EXPECT_EQ(space.Text(), (Lines{"构件参数", "     Ln=7200;", "Ln1=3600;", "钢筋计算", "结束;"}));
  EXPECT_EQ(space.ParamList(), (Lines{"Ln=7200", "Ln1=3600"}));
  // A second change of the same box rewrites its statement, nothing is added.
  ln.SetInputValue("6000");
  EXPECT_EQ(space.Text(), (Lines{"构件参数", "     Ln=6000;", "Ln1=3600;", "钢筋计算", "结束;"}));
}

TEST_F(SpaceFiguresTest, TheBoxesInputOrderFollowsTheText) {
  TMbSpace space;
  TGjCsEdit& b = AddBox(space, "B");
  TGjCsEdit& a = AddBox(space, "A");
  TGjCsEdit& unnamed = AddBox(space, "");
  unnamed.SetIndex(77);
  auto radio = std::make_unique<TGjRadio>();
  radio->SetCaption("A");
  radio->SetIndex(50);
  TGjRadio& choice = *radio;
  space.AddFigure(std::move(radio));
  TGjCsEdit& x = AddBox(space, "X");
  // The text is set after every figure is added, so one synchronisation sees all boxes; boxes
  // still showing their caption give empty entries, which overwrite A=1 and b=2, while C, without
  // a box, keeps 3.
  space.SetText({"构件参数", "A=1;", "C=3;", "b=2;", "钢筋计算", "结束;"});
  // X had no statement: the synchronisation put one on top.
  EXPECT_EQ(space.ParamList(), (Lines{"X=", "A=", "C=3", "b="}));
  // Index follows each name's place in the list: X 0, A 1, C holds 2 without a box, and b,
  // matching B, 3.
  EXPECT_EQ(x.Index(), 0);
  EXPECT_EQ(a.Index(), 1);
  EXPECT_EQ(b.Index(), 3);        // names compare without case
  EXPECT_EQ(unnamed.Index(), 77);  // no entry: its place stays
  EXPECT_EQ(choice.Index(), 50);   // radio groups keep theirs
  // Moving a statement moves the box in the input order.
  space.SetText({"构件参数", "b=2;", "A=1;", "X=;", "C=3;", "钢筋计算", "结束;"});
  EXPECT_EQ(b.Index(), 0);
  EXPECT_EQ(a.Index(), 1);
  EXPECT_EQ(x.Index(), 2);
}

// Values of the outer text reach a bar line inside a nested space: its Ln label shows the outer
// 4500, not the inner 3000, and the outer text comes back exactly as set.
TEST_F(SpaceFiguresTest, NestedSpacesShowTheOuterList) {
  TMbSpace outer;
  auto inner = std::make_unique<TGjSpace>();
  inner->SetText({"构件参数", "Ln=3000;", "钢筋计算", "结束;"});
  auto line = std::make_unique<TGjLine>();
  line->AddVertex({0, 0});
  line->AddVertex({100, 0});
  line->AddVertex({100, 50});
  line->Label(0)->SetCaption("Ln");
  TGjLine& bar = *line;
  inner->AddFigure(std::move(line));
  outer.AddFigure(std::move(inner));
  outer.SetText({"构件参数", "Ln=4500;", "Gh=2;", "钢筋计算", "结束;"});
  EXPECT_EQ(bar.Label(0)->LengthText(), "4500");
  EXPECT_EQ(bar.Gh(), 2);
  EXPECT_EQ(outer.Text(), (Lines{"构件参数", "Ln=4500;", "Gh=2;", "钢筋计算", "结束;"}));
}

TEST_F(SpaceFiguresTest, AppliedValuesReachBoxesAndBarLinesButNotTheText) {
  TGjSpace space;
  space.SetText({"构件参数", "L={缺省值:3000};", "Gh=1;", "钢筋计算", "结束;"});
  TGjCsEdit& l = AddBox(space, "L");
  auto line = std::make_unique<TGjLine>();
  line->AddVertex({0, 0});
  line->AddVertex({100, 0});
  line->Label(0)->SetCaption("L");
  TGjLine& held = *line;
  space.AddFigure(std::move(line));
  // Copied before ApplyValues so the last check proves the text itself was not rewritten, though
  // the box now shows 4500 in the filled colour.
  const Lines text = space.Text();

  space.ApplyValues({"L=4500", "Gh=2"});
  EXPECT_EQ(l.Text(), "4500");
  EXPECT_EQ(l.PBrush().Color(), static_cast<int32_t>(ParameterColors().CsHasData()));
  EXPECT_EQ(held.Gh(), 2);
  EXPECT_EQ(held.Label(0)->LengthText(), "4500");
  EXPECT_EQ(space.Text(), text);
}

TEST_F(SpaceFiguresTest, ASpaceWithFiguresStreamsAndSnapshotsBackEqual) {
  TGjSpace space;
  space.SetCaption("直筋");
  AddBox(space, "L").SetInputValue("3600");
  auto line = std::make_unique<TGjLine>();
  line->AddVertex({0, 0});
  line->AddVertex({400, 0});
  space.AddFigure(std::move(line));
  std::string bytes;
  // Writing, reading back and writing again must yield identical bytes, so every field of the
  // space and both figures survives the stream in the same order.
  TTxWriter(bytes).WriteObject(space);
  std::unique_ptr<TPersistent> read = TTxReader(bytes).ReadRoot();
  auto* back = dynamic_cast<TGjSpace*>(read.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Figures().Count(), 2);
  EXPECT_EQ(back->Text(), space.Text());
  std::string again;
  TTxWriter(again).WriteObject(*back);
  EXPECT_EQ(again, bytes);

  // A snapshot restored into a fresh space must snapshot equal to the source, covering the
  // in-memory path alongside the byte stream.
  TGjSpace copy;
  RestoreSnapshot(TakeSnapshot(space), copy);
  EXPECT_EQ(TakeSnapshot(copy), TakeSnapshot(space));
}

}  // namespace
}  // namespace vornak
