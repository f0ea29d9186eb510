// The library tests' helpers.
#include "library_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "drawing/figures_view.h"
#include "drawing/recording_canvas.h"
#include "drawing/shapes/mlt_rectangle.h"

#include "library/figure_items/bar_line.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/figure_items/select_edits.h"

namespace vornak::test {

TCustomTxSpaceItem& AddItem(TCustomTkCollect& list, const std::string& number, const std::string& type,
                            const std::vector<std::string>& text) {
  // AddNew makes the list's own item type; the helpers require it to derive from
  // TCustomTxSpaceItem.
  auto* item = dynamic_cast<TCustomTxSpaceItem*>(list.AddNew());
  item->SetNumber(number);
  // The type goes into GjtYt for a TGjTkItem and into MbtLx otherwise; an empty type sets neither
  // field.
  if (!type.empty()) item->SetFieldValue(dynamic_cast<TGjTkItem*>(item) ? "GjtYt" : "MbtLx", type);
  if (!text.empty()) item->TxSpace().SetText(text);
  return *item;
}

namespace {

// A box of the caption at the point, filled with value unless it is empty.
template <class Box>
Box& AddBox(TCustomMbSpace& space, const std::string& caption, ModelPoint at, const std::string& value = {}) {
  auto box = std::make_unique<Box>();
  // Caption and text both start as the caption, so an unfilled box shows its caption; an input
  // value is set only when given.
  box->SetCaption(caption);
  box->SetText(caption);
  if (!value.empty()) box->SetInputValue(value);
  box->Yd().SetXY(at);
  // The reference is taken before ownership moves into the space, which then holds the box.
  Box& held = *box;
  space.AddFigure(std::move(box));
  return held;
}

// A bar line through the points, segment i labelled captions[i].
TGjLine& AddBar(TCustomMbSpace& space, const std::vector<ModelPoint>& points, const std::vector<std::string>& captions) {
  auto bar = std::make_unique<TGjLine>();
  for (ModelPoint p : points) bar->AddVertex(p);
  for (size_t i = 0; i < captions.size(); ++i) bar->Label(static_cast<int>(i))->SetCaption(captions[i]);
  TGjLine& held = *bar;
  space.AddFigure(std::move(bar));
  return held;
}

}  // namespace

void FillDrawnFigures(TGjtCollect& list) {
  auto& bent = dynamic_cast<TGjTkItem&>(AddItem(
      list, "201", "弯钢筋",
      {"构件参数", "L=;", "{弯起高度}H=200;", "Gh=;", "GJ=;", "GJLX=;", "钢筋计算", "Dlcd=L+2*H;", "结束;"}));
  bent.SetGjtZs(2);
  bent.SetGjTSm("两端弯起");
  TCustomMbSpace& space = bent.TxSpace();
  // Four points give the three segments H, L, H; the start head is set to gsHave, and the last
  // head gets Fx false and Bj 15.
  TGjLine& bar = AddBar(space, {{20, 120}, {20, 40}, {480, 40}, {480, 120}}, {"H", "L", "H"});
  bar.HStart().SetStyle(TGjHeadStyle::gsHave);
  bar.HXLast().SetFx(false);
  bar.HXLast().SetBj(15);
  // Filled with 3600, while the session test expects an opened copy to show the caption L.
  AddBox<TGjCsEdit>(space, "L", {200, 10}, "3600");
  AddBox<TGjGhZjEdit>(space, "GJ", {150, 60}, "2B25");
  TGjRadio& grade = AddBox<TGjRadio>(space, "Gh", {10, 130});
  // Items and values pair by position, so 一级 stands for 1; index 0 selects 一级.
  grade.Items().SetLines({"一级", "二级"});
  grade.ItemValues().SetLines({"1", "2"});
  grade.SetTitle("级别");
  grade.SetItemIndex(0);
  // A memo with an empty caption holding two CRLF-separated lines.
  TGjMemo& memo = AddBox<TGjMemo>(space, "", {300, 130});
  memo.SetText("两端\r\n弯起");
  AddBox<TGjSelectEdit>(space, "GJLX", {400, 60}, "GJ1");
  space.NotifyChanged();

  TCustomMbSpace& straight =
      AddItem(list, "202", "直钢筋", {"构件参数", "L=6000;", "钢筋计算", "Dlcd=L;", "结束;"}).TxSpace();
  AddBar(straight, {{20, 40}, {480, 40}}, {"L"});
  straight.NotifyChanged();
}

void FillDrawnTemplates(TMbtCollect& list) {
  TCustomMbSpace& space =
      AddItem(list, "KZ1", "柱", {"构件参数", "B=;", "GJLX=;", "PJ=;", "钢筋计算", "结束;"}).TxSpace();
  AddBox<TGjCsEdit>(space, "B", {100, 700}, "500");
  AddBox<TGjSelectEdit>(space, "GJLX", {300, 500}, "GJ1");
  AddBox<TPjSelectEdit>(space, "PJ", {600, 500});
  // A TGjSpace with its own script and bar line, added to the template as one figure.
  auto nested = std::make_unique<TGjSpace>();
  nested->SetText({"构件参数", "Ln=3000;", "钢筋计算", "结束;"});
  AddBar(*nested, {{20, 40}, {480, 40}}, {"Ln"});
  nested->Yd().SetXY({100, 100});
  space.AddFigure(std::move(nested));
  auto outline = std::make_unique<TTxMLtRectangle>();  // "正矩形", round
  // Two picked corners define the rectangle.
  outline->SetPoints({PickedPoint({50, 800}), PickedPoint({900, 50})});
  outline->SetFrameType(TRectType::rtRound);
  space.AddFigure(std::move(outline));
  space.NotifyChanged();
}

std::string PaintedText(TCustomFigure& figure, PaintPurpose purpose) {
  RecordingCanvas canvas;
  TTxFigureSetView view;
  figure.PaintNormal(canvas, view, {}, purpose);
  // Painting must restore every canvas state it saved; any remaining depth fails the calling test.
  EXPECT_EQ(canvas.SavedDepth(), 0u);
  return canvas.Text();
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes at at+1, so overlapping matches count: "aa" occurs twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::vector<std::string> Numbers(const TCustomTkCollect& list) {
  std::vector<std::string> numbers;
  // Items are read in list order, so the result also shows how a list was sorted.
  for (int i = 0; i < list.Count(); ++i) numbers.push_back(list.Item(i)->Number());
  return numbers;
}

}  // namespace vornak::test
