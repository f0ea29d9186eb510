// The selection boxes: their defaults, what they offer from the project and
// the system library, the chosen figure drawn inside them (looked up when
// painted), a figure that chooses itself or a chain that returns drawn once,
// and their stored forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drawing/figures_view.h"
#include "drawing/recording_canvas.h"
#include "library/figure_items/chosen_figure.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/figure_items/select_edits.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "library/selection_source.h"
#include "library_fixture.h"
#include "persist/object/class_registry.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;
using test::AddItem;

// A project's and a system's stirrup figures, and the project's layouts as
// plain figures by number.
class TestSource : public SelectionSource {
 public:
  TGgtCollect projectFigures, systemFigures;
  bool hasProject = true;
  std::vector<std::pair<std::string, TDocItem*>> layouts;

  LibrarySet ProjectLibrary() const override {
    return hasProject ? LibrarySet{nullptr, &projectFigures, nullptr} : LibrarySet{};
  }
  LibrarySet SystemLibrary() const override { return {nullptr, &systemFigures, nullptr}; }
  std::vector<std::string> LayoutNumbers() const override {
    Lines numbers;
    if (hasProject)
      for (const auto& [number, figure] : layouts) numbers.push_back(number);
    return numbers;
  }
  TDocItem* FindLayout(std::string_view number) const override {
    if (!hasProject) return nullptr;
    for (const auto& [n, figure] : layouts)
      if (n == number) return figure;
    return nullptr;
  }
};

struct SelectEditsTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterLibraryClasses(); }
  TestSource source;
  SelectionSourceScope installed{&source};
  LibraryReadyScope ready{true};
};

// A box showing `mark` in the space, so that a drawing of the space can be
// counted by its mark.
void Mark(TCustomMbSpace& space, const std::string& mark) {
  auto box = std::make_unique<TGjCsEdit>();
  box->SetCaption("M");
  box->SetInputValue(mark);
  space.AddFigure(std::move(box));
  space.NotifyChanged();  // as after a load
}

TGjSelectEdit& AddSelector(TCustomMbSpace& space, const std::string& chosen) {
  auto box = std::make_unique<TGjSelectEdit>();
  box->SetCaption("GJLX");
  box->SetInputValue(chosen);
  TGjSelectEdit& held = *box;
  space.AddFigure(std::move(box));
  space.NotifyChanged();
  return held;
}

using test::Occurrences;
using test::PaintedText;

TEST_F(SelectEditsTest, ConstructorsSetTheDefaults) {
  struct Case {
    std::unique_ptr<TGjSelectEdit> box;
    Extended width, height, margin;
  } cases[] = {{std::make_unique<TGjSelectEdit>(), 200, 200, 3}, {std::make_unique<TPjSelectEdit>(), 250, 220, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->ClassName());
    EXPECT_EQ(c.box->TXWidth(), c.width);
    EXPECT_EQ(c.box->TXHeight(), c.height);
    EXPECT_EQ(c.box->Margin(), c.margin);
    EXPECT_EQ(c.box->EditStyle(), TEditStyle::ctCallListEditor);
    EXPECT_EQ(c.box->Alignment(), TAlignment::taCenter);
    EXPECT_TRUE(c.box->Transparent());
    EXPECT_EQ(c.box->PPen().Color(), 0x8000);
    EXPECT_EQ(c.box->Font().Color(), 0xFF0000);
  }
}

TEST_F(SelectEditsTest, TheStirrupSelectorOffersTheProjectsFiguresThenTheSystemsItDoesNotHide) {
  AddItem(source.projectFigures, "GJ3");
  AddItem(source.projectFigures, "GJ1");
  AddItem(source.systemFigures, "gj1");
  AddItem(source.systemFigures, "GJ2");
  TGjSelectEdit box;
  box.SetInputValue("GJ2");
  EXPECT_EQ(box.Items().Lines(), (Lines{"GJ1", "GJ3", "GJ2"}));
  EXPECT_EQ(box.ItemValues().Lines(), box.Items().Lines());

  struct Case {
    bool project, ready, installed;
    Lines offered;
  } cases[] = {
      {false, true, true, {"gj1", "GJ2"}},  // without a project: the system list alone
      {true, false, true, {}},              // nothing until the system library is ready
      {true, true, false, {}},              // no source installed
  };
  int texts = 0;
  for (const Case& c : cases) {
    source.hasProject = c.project;
    LibraryReadyScope readiness(c.ready);
    SelectionSourceScope reinstalled(c.installed ? &source : nullptr);
    EXPECT_EQ(box.OfferedNumbers(), c.offered) << c.project << c.ready << c.installed;
    box.SetText(std::to_string(++texts));  // a new Text refreshes the items
    EXPECT_EQ(box.Items().Lines(), c.offered);
  }
}

TEST_F(SelectEditsTest, TheLayoutSelectorOffersTheProjectsLayoutsByNumber) {
  TGgSpace a, b;
  source.layouts = {{"GP-2", &a}, {"GP-1", &b}};
  TPjSelectEdit box;
  box.SetInputValue("GP-1");
  EXPECT_EQ(box.Items().Lines(), (Lines{"GP-2", "GP-1"}));
  EXPECT_EQ(box.ChosenFigure(), &b);
  source.hasProject = false;
  box.SetInputValue("GP-2");
  EXPECT_TRUE(box.Items().Lines().empty());
  EXPECT_EQ(box.ChosenFigure(), nullptr);
}

TEST_F(SelectEditsTest, TheChosenFigureIsLookedUpWhenPainted) {
  auto& system = AddItem(source.systemFigures, "GJ1");
  Mark(system.TxSpace(), "系统的");
  TGjSelectEdit box;
  box.SetInputValue("GJ1");
  std::string painted = PaintedText(box);
  EXPECT_EQ(Occurrences(painted, "\"系统的\""), 1) << painted;
  EXPECT_EQ(Occurrences(painted, "\"GJ1\""), 1);
  // Drawn under its own mapping, and the canvas's comes back.
  EXPECT_NE(painted.find("mapping"), std::string::npos);

  // The project's figure of the number hides the system's.
  auto& project = AddItem(source.projectFigures, "GJ1");
  Mark(project.TxSpace(), "项目的");
  painted = PaintedText(box);
  EXPECT_EQ(Occurrences(painted, "\"项目的\""), 1);
  EXPECT_EQ(Occurrences(painted, "\"系统的\""), 0);

  // Deleting the figures leaves nothing to draw, and nothing dangling.
  source.projectFigures.Delete(0);
  source.systemFigures.Delete(0);
  painted = PaintedText(box);
  EXPECT_EQ(Occurrences(painted, "的\""), 0);
  EXPECT_EQ(Occurrences(painted, "\"GJ1\""), 1);
}

TEST_F(SelectEditsTest, PurposesDrawTheChosenFigureExceptForCaptions) {
  Mark(AddItem(source.systemFigures, "GJ1").TxSpace(), "图");
  TGjSelectEdit box;
  box.SetCaption("GJLX");
  box.SetInputValue("GJ1");
  struct Case {
    PaintPurpose purpose;
    const char* figure;  // what the chosen figure's box shows; null: not drawn
    const char* shown;
  } cases[] = {
      {PaintPurpose::Normal, "图", "GJ1"},
      {PaintPurpose::Captions, nullptr, "GJLX"},
      {PaintPurpose::CaptionsAsIs, "M", "GJLX"},  // the figure shows its captions too
      {PaintPurpose::Printing, "图", "GJ1"},
  };
  for (const Case& c : cases) {
    std::string painted = PaintedText(box, c.purpose);
    EXPECT_EQ(Occurrences(painted, "\"图\"") + Occurrences(painted, "\"M\""), c.figure ? 1 : 0) << static_cast<int>(c.purpose);
    if (c.figure) {
      EXPECT_EQ(Occurrences(painted, std::string("\"") + c.figure + "\""), 1) << static_cast<int>(c.purpose);
    }
    EXPECT_EQ(Occurrences(painted, std::string("\"") + c.shown + "\""), 1) << static_cast<int>(c.purpose);
  }
}

TEST_F(SelectEditsTest, AFigureChoosingItselfOrAChainReturningToItIsDrawnOnce) {
  // GJ1 holds a selector choosing GJ1.
  TCustomMbSpace& self = AddItem(source.systemFigures, "GJ1").TxSpace();
  Mark(self, "一");
  AddSelector(self, "GJ1");
  EXPECT_EQ(Occurrences(PaintedText(self), "\"一\""), 1);
  // A box choosing GJ1 from outside draws it once, without its own repeat.
  TGjSelectEdit outside;
  outside.SetInputValue("GJ1");
  EXPECT_EQ(Occurrences(PaintedText(outside), "\"一\""), 1);

  // GJ2 chooses GJ3, which chooses GJ2.
  TCustomMbSpace& two = AddItem(source.systemFigures, "GJ2").TxSpace();
  TCustomMbSpace& three = AddItem(source.systemFigures, "GJ3").TxSpace();
  Mark(two, "二");
  Mark(three, "三");
  AddSelector(two, "GJ3");
  AddSelector(three, "GJ2");
  std::string painted = PaintedText(two);
  EXPECT_EQ(Occurrences(painted, "\"二\""), 1);
  EXPECT_EQ(Occurrences(painted, "\"三\""), 1);
  outside.SetInputValue("GJ3");
  painted = PaintedText(outside);
  EXPECT_EQ(Occurrences(painted, "\"二\""), 1);
  EXPECT_EQ(Occurrences(painted, "\"三\""), 1);
}

TEST_F(SelectEditsTest, MappingIntoCentresAndScalesTheFigure) {
  RecordingCanvas canvas;
  const ViewMapping outer = canvas.State().mapping;  // identity
  struct Case {
    LogicalRect from, into;
    DevicePoint low, high;  // where from's corners land
  } cases[] = {
      {{0, 0, 100, 50}, {1000, 1000, 1200, 1200}, {1000, 1050}, {1200, 1150}},  // width decides
      {{-10, -10, 10, 30}, {0, 0, 100, 100}, {25, 0}, {75, 100}},                // height decides
  };
  for (const Case& c : cases) {
    ViewMapping m = MappingInto(outer, c.from, c.into);
    EXPECT_EQ(m.ToDevice(LogicalPoint{c.from.left, c.from.top}), c.low);
    EXPECT_EQ(m.ToDevice(LogicalPoint{c.from.right, c.from.bottom}), c.high);
  }
  ViewMapping same = MappingInto(outer, {}, {0, 0, 10, 10});
  EXPECT_EQ(same.ToDevice(LogicalPoint{7, 7}), outer.ToDevice(LogicalPoint{7, 7}));
}

TEST_F(SelectEditsTest, BothSelectorsStreamAndSnapshotBackEqual) {
  for (const char* name : {"TGjSelectEdit", "TPjSelectEdit"}) {
    std::unique_ptr<TPersistent> made = FindClass(name)->Create(nullptr);
    auto& box = dynamic_cast<TGjSelectEdit&>(*made);
    box.SetCaption("GJLX");
    box.SetText("GJ1");
    box.Yd().SetXY({15, 25});
    box.SetTXWidth(320);
    box.SetTransparent(false);
    std::string bytes;
    TTxWriter(bytes).WriteObject(box);
    std::unique_ptr<TPersistent> read = TTxReader(bytes).ReadRoot();
    ASSERT_EQ(read->ClassName(), name);
    std::string again;
    TTxWriter(again).WriteObject(*read);
    EXPECT_EQ(again, bytes) << name;
    EXPECT_EQ(dynamic_cast<TGjSelectEdit&>(*read).Text(), "GJ1");
    EXPECT_EQ(bytes.find("EditStyle"), std::string::npos) << name;

    std::unique_ptr<TPersistent> copy = FindClass(name)->Create(nullptr);
    RestoreSnapshot(TakeSnapshot(box), dynamic_cast<TRvPersistent&>(*copy));
    EXPECT_EQ(TakeSnapshot(dynamic_cast<TRvPersistent&>(*copy)), TakeSnapshot(box)) << name;
  }
}

}  // namespace
}  // namespace vornak
