/*
 * Tests TDocument's page setup without a printer: default paper and margins, page size and print
 * scale by paper kind and orientation, which setters raise a change notice, and how a user page
 * size survives recomputation and a snapshot round trip. Other tests check the snapshot's stream
 * layout, the published properties, class registration, case-insensitive tool lookup, and that a
 * destroyed document detaches its views. TSizedDoc fixes the content extent that the print scale
 * is taken from and counts Changing calls.
 */
#include "drawing/document.h"

#include <gtest/gtest.h>

#include "drawing/doc_view.h"
#include "drawing/drawing_classes.h"
#include "persist/object/class_registry.h"
#include "persist/object/snapshot.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// A document with a fixed content extent and a count of change notices.
class TSizedDoc : public TDocument {
 public:
  // The content extent that the print scale is worked out from.
  ExtentSize extent{500, 500};
  int changes = 0;
  ExtentSize GetExtent(const TDocView*) const override { return extent; }
  void Changing() override { ++changes; }
};

TEST(Document, NewDocumentHasTheNoPrinterPage) {
  TDocument doc;
  EXPECT_EQ(doc.GetOrientation(), 0);
  EXPECT_EQ(doc.PaperKind(), 28);
  EXPECT_EQ(doc.MarginTop(), 130);
  EXPECT_EQ(doc.MarginBottom(), 130);
  EXPECT_EQ(doc.MarginLeft(), 150);
  EXPECT_EQ(doc.MarginRight(), 130);
  // Page size is paper less margins: 1941 less left 150 and right 130, and 2825 less top and
  // bottom 130 each.
  EXPECT_EQ(doc.PageWidth(), 1941 - 150 - 130);
  EXPECT_EQ(doc.PageHeight(), 2825 - 130 - 130);
  EXPECT_EQ(doc.GetPrintScale(nullptr), 1.0L);
}

TEST(Document, PageTable) {
  const struct {
    const char* name;
    uint8_t kind;
    uint8_t orientation;
    ExtentSize extent;
    Extended width, height, scale;
  } cases[] = {
      {"A4 portrait", 9, 0, {500, 500}, 1900, 2770, 1900.0L / 500},
      {"A4 landscape", 9, 1, {500, 500}, 2770, 1900, 1900.0L / 500},
      {"A4 half scale", 9, 0, {3800, 5540}, 1900, 2770, 0.5L},
      {"1:1 always scale 1", 28, 0, {3800, 5540}, 1661, 2565, 1.0L},
      {"empty extent", 9, 0, {0, 100}, 1900, 2770, 1.0L},
  };
  for (const auto& c : cases) {
    TSizedDoc doc;
    doc.extent = c.extent;
    doc.SetPaperKind(c.kind);
    doc.SetOrientation(c.orientation);
    // Margins are set to 100 only for kind 9; kind 28 keeps its defaults, so its page is 1661 by
    // 2565.
    if (c.kind != 28) {
      for (auto set : {&TDocument::SetMarginTop, &TDocument::SetMarginBottom,
                       &TDocument::SetMarginLeft, &TDocument::SetMarginRight}) {
        (doc.*set)(100);
      }
    }
    EXPECT_EQ(doc.PageWidth(), c.width) << c.name;
    EXPECT_EQ(doc.PageHeight(), c.height) << c.name;
    // Scale is page over extent: 1900 / 500 = 3.8, and 1900 / 3800 = 2770 / 5540 = 0.5 for the
    // half case; kind 28 stays 1, as does a zero-width extent.
    EXPECT_EQ(doc.GetPrintScale(nullptr), c.scale) << c.name;
  }
}

TEST(Document, PageSettersIgnoreUnchangedValues) {
  TSizedDoc doc;
  doc.SetMarginTop(130);
  doc.SetPaperKind(28);
  doc.SetOrientation(0);
  // Setting each value to what it already holds raises no change notice.
  EXPECT_EQ(doc.changes, 0);
  doc.SetMarginTop(100);
  EXPECT_GT(doc.changes, 0);
  // The new top margin shrinks the height: 2825 - 100 - 130 = 2595.
  EXPECT_EQ(doc.PageHeight(), 2825 - 230);
}

TEST(Document, UserSizeSurvivesMarginChangesInLandscape) {
  TDocument doc;
  doc.SetPaperKind(27);
  doc.SetPageWidth(1000);
  doc.SetPageHeight(3000);
  // Landscape swaps the user sizes, and the later margin changes do not recompute them away.
  doc.SetOrientation(1);
  for (Extended m : {50, 60, 70}) doc.SetMarginLeft(m);
  EXPECT_EQ(doc.PageWidth(), 3000);
  EXPECT_EQ(doc.PageHeight(), 1000);
}

TEST(Document, SnapshotKeepsThePageSetup) {
  TDocument doc;
  doc.SetPaperKind(27);
  doc.SetOrientation(1);
  doc.SetPageWidth(3000);
  doc.SetPageHeight(1000);
  doc.SetMarginBottom(77);
  TDocument copy;
  // A snapshot round trip into a fresh document.
  RestoreSnapshot(TakeSnapshot(doc), copy);
  EXPECT_EQ(copy.PaperKind(), 27);
  EXPECT_EQ(copy.GetOrientation(), 1);
  EXPECT_EQ(copy.PageWidth(), 3000);
  EXPECT_EQ(copy.PageHeight(), 1000);
  EXPECT_EQ(copy.MarginBottom(), 77);
  copy.SetMarginTop(10);  // a recompute keeps the user's size
  EXPECT_EQ(copy.PageWidth(), 3000);
}

TEST(Document, SnapshotLayout) {
  TDocument doc;
  std::string bytes = TakeSnapshot(doc);
  ValueReader r(bytes);
  // The orientation is written as a small integer, then the paper kind, then the six page values
  // as Extended in published property order.
  EXPECT_EQ(r.NextValueType(), ValueType::Int8);
  EXPECT_EQ(r.ReadInteger(), 0);   // Orientation
  EXPECT_EQ(r.ReadInteger(), 28);  // PaperKind
  for (Extended v : {1661.0L, 2565.0L, 130.0L, 130.0L, 150.0L, 130.0L}) {
    EXPECT_EQ(r.NextValueType(), ValueType::Extended);
    EXPECT_EQ(r.ReadExtended(), v);
  }
  EXPECT_TRUE(r.AtEnd());
}

TEST(Document, PublishedPageProperties) {
  std::vector<std::string> names;
  for (const PropertyInfo* p : TDocument::StaticClassInfo().Properties()) names.push_back(p->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Orientation", "PaperKind", "PageWidth", "PageHeight",
                                             "MarginTop", "MarginBottom", "MarginLeft",
                                             "MarginRight"}));
  EXPECT_EQ(TDocument::StaticClassInfo().FindProperty("PaperKind")->Default(), 28);
}

TEST(Document, ClassesAreRegisteredByName) {
  RegisterDrawingClasses();
  // A second registration adds nothing and does not fail.
  RegisterDrawingClasses();  // again: nothing
  for (const char* name : {"TDocument", "TDocItem", "TDataList", "TIndexDefList",
                           "TIndexCapPersistent", "TCustomProject", "TNodeDocItem"}) {
    EXPECT_NE(FindClass(name), nullptr) << name;
  }
}

TEST(Document, FindToolByNameIgnoresCase) {
  TDocument doc;
  doc.RegisterTool("Select", "选择", std::make_unique<TDocTool>());
  EXPECT_NE(doc.FindTool("select"), nullptr);
  EXPECT_EQ(doc.FindTool("Zoom"), nullptr);
}

TEST(Document, DestroyingTheDocumentDetachesItsViews) {
  // The view outlives the document, whose destructor clears the view's document pointer.
  TDocView view;
  {
    TDocument doc;
    view.SetDocument(&doc);
    EXPECT_EQ(doc.Views().size(), 1u);
  }
  EXPECT_EQ(view.Document(), nullptr);
}

}  // namespace
}  // namespace vornak
