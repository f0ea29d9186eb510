// The slab editor's scenario step: the clicks a detailer makes, answered by
// a prompt and dialogs of their own instead of message boxes.
#include "app/slab_scenario.h"

#include <QApplication>
#include <QDir>

#include "persist/object/user_prompt.h"
#include "slab/slab_dialogs.h"
#include "slab/ui/slab_editor_window.h"

namespace vornak {
namespace {

using C = SlabCommand;

// Beams 250 wide, the slab numbered B1, every overlap accepted.
class FloorPrompt : public HeadlessPrompt {
 public:
  bool Confirm(const std::string&) override { return true; }
  std::optional<std::string> InputText(const std::string&, const std::string& prompt,
                                       const std::string& value) override {
    if (prompt == "梁宽") return std::string("250");
    if (prompt == "构件编号") return std::string("B1");
    return value;
  }
};

// The bars of B1: 10 mm at 200 at the bottom, 12 mm at 150 over supports.
class FloorDialogs : public SlabDialogs {
 public:
  bool EditNegativeBar(NegativeBarValues& v) override {
    v.BBh = "B1";
    v.FjGhZj = "C12@150";
    v.FbjGhZj = "A6@250";
    return true;
  }
  bool EditSlabBar(SlabBarValues& v) override {
    v.BBh = "B1";
    v.GhZj = "C10@200";
    return true;
  }
  bool EditRectSlab(RectSlabValues&) override { return true; }
};

void ClickAt(TfDef_ban& window, ModelPoint p) {
  TCustomGraphicView& view = window.View();
  const DevicePoint at = view.LogicalToViewPoint(window.Model().Document().ModelToLogical(p));
  view.MouseDown(MouseButton::Left, shift::kLeft, at);
  view.MouseUp(MouseButton::Left, 0, at);
}

void Draw(TfDef_ban& window, C kind, std::initializer_list<ModelPoint> points) {
  window.Action(C::Add)->trigger();
  window.Action(kind)->trigger();
  for (ModelPoint p : points) ClickAt(window, p);
}

}  // namespace

bool GrabSlabEditor(QWidget& parent, TGjCustomProject* project, const QString& folder, const char* name) {
  FloorPrompt prompt;
  PromptScope promptScope(prompt);
  TfDef_ban window(&parent);
  FloorDialogs dialogs;
  SlabDialogsScope dialogScope(dialogs);
  window.SetProject(project);
  window.resize(1200, 780);
  window.show();
  QApplication::processEvents();
  TGclSheetView& view = window.View();
  view.SetZoom(view.Zoom() * 3);
  const ModelPoint c[] = {{2000, 2000}, {9200, 2000}, {9200, 8000}, {2000, 8000}};
  window.Action(C::OnePointRect)->trigger();
  for (ModelPoint p : c) Draw(window, C::Column, {p});
  for (int i = 0; i < 4; ++i) Draw(window, C::Beam, {c[i], c[(i + 1) % 4]});
  window.Action(C::Polygon)->trigger();
  Draw(window, C::Slab, {c[0], c[1], c[2], c[3], c[0]});
  window.Action(C::OnePointRect)->trigger();
  Draw(window, C::Hole, {{7400, 6400}});
  Draw(window, C::BottomBar, {{3000, 5000}, {8200, 5000}});
  Draw(window, C::BottomBar, {{4000, 3000}, {4000, 7000}});
  Draw(window, C::NegativeBar, {{5600, 1200}, {5600, 2900}});
  window.Action(C::ShowResults)->trigger();
  window.Run(C::Calculate);
  const TCustomGclSpace& sheet = window.Model().EditedSheet();
  const bool drawn = sheet.ListZu().Count() == 4 && sheet.ListLia().Count() == 4 && sheet.ListBan().Count() == 1 &&
                     sheet.ListDon().Count() == 1 && sheet.ListDj().Count() == 2 && sheet.ListFj().Count() == 1;
  // The slab selected: its bars show where the calculation put them.
  view.Select(&sheet.ListBan().Element(0), false);
  view.SelectionChanged(true, {});
  view.ScrollToRect(view.LogicalToViewRect(sheet.ListBan().Element(0).CalcBounds()));
  window.Model().SetModified(false);
  QApplication::processEvents();
  const bool saved = window.grab().save(QDir(folder).filePath(QString::fromLatin1(name)), "PNG");
  window.reject();
  return drawn && saved;
}

}  // namespace vornak
