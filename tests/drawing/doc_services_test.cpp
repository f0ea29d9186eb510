// The documents and views with the printer and the clipboard.
#include <gtest/gtest.h>

#include "drawing/document.h"
#include "drawing/drawing_services.h"
#include "drawing/item_clipboard.h"
#include "persist/object/cap_persistent.h"
#include "persist/text/errors.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"
#include "persist/stream/value_stream.h"
#include "test_figures.h"

namespace vornak {
namespace {

using test::TRecordingView;
using test::TTestFigure;
using test::TTestFiguresDoc;

// An A4 printer at 600 pixels per inch.
class TestPrinter : public PrinterInfo {
 public:
  bool HasPrinter() const override { return true; }
  // The page is given in device pixels at 600 per inch: 4961 pixels is about 8.27 inches, or 210
  // mm, which the first test expects as 2100 before margins.
  PrinterPage Page() const override { return {4961, 7016, 0, 0, 600, 600}; }
  // The orientation is stored so the printer reports back whatever the document sets.
  void SetOrientation(PageOrientation o) override { orientation = o; }
  PageOrientation Orientation() const override { return orientation; }
  // These tests only read the page, so starting a print job is treated as an error.
  Canvas& BeginDoc(std::string_view) override { throw Error("unused"); }
  void NewPage() override {}
  void EndDoc() override {}
  void Abort() override {}
  PageOrientation orientation = PageOrientation::Portrait;
};

TEST(DocumentPrinter, PageExtentFollowsTheInstalledPrinter) {
  TestPrinter printer;
  // The scope is created before the document so the document reads its page from this printer
  // rather than from the no-printer defaults.
  PrinterScope scope(printer);
  TDocument doc;
  // 2100 less the default left and right margins, 150 + 130 = 280; the height loses the top and
  // bottom 130 + 130 = 260.
  EXPECT_EQ(doc.PageWidth(), 2100 - 280);
  EXPECT_EQ(doc.PageHeight(), 2970 - 260);
  doc.SetOrientation(1);
  // Landscape swaps the paper sides, so the width becomes the 2970 side less the same 280.
  EXPECT_EQ(doc.PageWidth(), 2970 - 280);
}

// Each test gets a memory clipboard installed by the scope, a test document with its classes
// registered, and one view attached in SetUp. Members are destroyed in reverse order, so the view
// goes before the document and the clipboard scope after both.
struct ClipboardFixture : ::testing::Test {
  void SetUp() override {
    test::RegisterTestClasses();
    view.SetDocument(&doc);
  }
  MemoryClipboard clipboard;
  ClipboardScope scope{clipboard};
  TTestFiguresDoc doc;
  TRecordingView view;
};

TEST_F(ClipboardFixture, CopyAndPasteThroughTheKeys) {
  TDocItem* a = doc.AddItem(std::make_unique<TTestFigure>(0, 0, 100, 100), {}, &view);
  TDocItem* b = doc.AddItem(std::make_unique<TTestFigure>(100, 100, 100, 100), {}, &view);
  view.Select(a, false);
  view.Select(b, true);
  EXPECT_TRUE(view.KeyDown(ViewKey::C, shift::kCtrl));
  // Paste places by the document's mouse position: the copied pair spans (0,0)-(200,200) with
  // centre (100,100), so moving that centre to (500,300) shifts both copies by (400,200).
  doc.SetMousePos({500, 300});
  view.KeyDown(ViewKey::V, shift::kCtrl);
  ASSERT_EQ(doc.Set().FigureCount(), 4);
  // The pasted copies become the selection, in the order they were copied.
  ASSERT_EQ(view.Selection().size(), 2u);
  EXPECT_EQ(view.Selection()[0]->Bounds(), (LogicalRect{400, 200, 500, 300}));
  EXPECT_EQ(view.Selection()[1]->Bounds(), (LogicalRect{500, 300, 600, 400}));
  view.KeyDown(ViewKey::V, shift::kCtrl | shift::kShift);  // paste in place
  ASSERT_EQ(doc.Set().FigureCount(), 6);
  // Paste in place keeps the copied coordinates, so the first new copy lies exactly over a.
  EXPECT_EQ(view.Selection()[0]->Bounds(), (LogicalRect{0, 0, 100, 100}));
}

// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo; none of them pastes.
TEST_F(ClipboardFixture, CtrlZUndoesAndCtrlYRedoes) {
  view.Select(doc.AddItem(std::make_unique<TTestFigure>(0, 0, 5, 5), {}, &view), false);
  view.KeyDown(ViewKey::C, shift::kCtrl);
  view.KeyDown(ViewKey::V, shift::kCtrl);
  ASSERT_EQ(doc.Set().FigureCount(), 2);
  // Undo removes the pasted copy, and the key counts as handled.
  EXPECT_TRUE(view.KeyDown(ViewKey::Z, shift::kCtrl));
  EXPECT_EQ(doc.Set().FigureCount(), 1);
  view.KeyDown(ViewKey::Z, shift::kCtrl | shift::kShift);
  EXPECT_EQ(doc.Set().FigureCount(), 2);
  view.KeyDown(ViewKey::Z, shift::kCtrl);
  // After a second undo, Ctrl+Y redoes back to two figures; a paste would have made three.
  view.KeyDown(ViewKey::Y, shift::kCtrl);
  EXPECT_EQ(doc.Set().FigureCount(), 2);
}

TEST_F(ClipboardFixture, CutCopiesThenDeletes) {
  view.Select(doc.AddItem(std::make_unique<TTestFigure>(0, 0, 5, 5), {}, &view), false);
  // Supplies one yes answer so the deletion that follows the copy goes ahead.
  ScriptedPrompt prompt({true});
  PromptScope prompts(prompt);
  view.KeyDown(ViewKey::X, shift::kCtrl);
  EXPECT_EQ(doc.Set().FigureCount(), 0);
  // The clipboard still holds the one cut figure after it has left the document.
  EXPECT_EQ(ReadItemsFromClipboard(clipboard).size(), 1u);
}

TEST_F(ClipboardFixture, OtherContentIsIgnored) {
  TCapPersistent notAnItem;
  std::string list;
  ValueWriter writer(list);
  WriteObjectList(writer, {&notAnItem});
  std::string emptyList;
  ValueWriter(emptyList).WriteListBegin();
  ValueWriter(emptyList).WriteListEnd();
  // Four payloads in the component format: a short byte string, a list holding a persistent object
  // that is not an item, an empty list, and plain text.
  for (const std::string& bytes : {std::string("\x01\x06\x05TNope", 8), list, emptyList,
                                   std::string("garbage")}) {
    clipboard.SetData(kComponentFormat, bytes);
    view.Paste();
    EXPECT_EQ(doc.Set().FigureCount(), 0);
    // No figure is added and no undo step is pushed, so a paste that finds no items leaves the
    // document as it was.
    EXPECT_EQ(doc.UndoStack().UndoCount(), 0u);
  }
}

}  // namespace
}  // namespace vornak
