// TfDef_ban, the slab editor "钢筋图形计算法": menus and tool bars built from
// the slab editor's command table over two views of the slab document (the
// normal view and the page view, which shows the printed sheets; one of
// them is current and takes the commands and tools), the index window, a
// dock for the property inspector, and the Qt dialogs of the slab tools.
// The page set-up comes from the program's settings and goes back there.  It is opened modally on a graphic slab
// element's sheet (saving writes the edited copy back into it) or alone on
// a slab file.  The rules are SlabEditorModel's; this class builds the
// widgets and forwards.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "drawing/figures_view.h"
#include "drawing/print_page_view.h"
#include "slab/slab_editor_commands.h"
#include "slab/slab_editor_model.h"

class QAction;
class QDockWidget;
class QLabel;
class QMainWindow;
class QStackedWidget;

namespace vornak {

class GraphicViewWidget;
class QtSlabDialogs;
class SlabDialogsScope;
class TfDef_Inh;
class TGjCustomProject;
class TGjsjElement_BanLr;

// The editor's behaviour of a view: a double click of a selection tool on
// empty space opens the sheet dialog.
template <class Base>
class TGclEditorView : public Base {
 public:
  void ActivateSelection(LogicalPoint p) override {
    if (this->Selection().empty() && OnActivateEmpty) {
      OnActivateEmpty();
      return;
    }
    Base::ActivateSelection(p);
  }
  void SelectionChanged(bool notify, LogicalPoint p) override {
    Base::SelectionChanged(notify, p);
    if (OnSelectionChanged) OnSelectionChanged();
  }
  std::function<void()> OnActivateEmpty;
  // After every change of the selection (the inspector follows it).
  std::function<void()> OnSelectionChanged;
};

// The normal view, and the page view showing the sheets as printed.
class TGclSheetView : public TGclEditorView<TTxFigureSetView> {};
class TGclPageView : public TGclEditorView<TPrintPageView> {};

class TfDef_ban : public QDialog {
  Q_OBJECT
 public:
  explicit TfDef_ban(QWidget* parent = nullptr);
  ~TfDef_ban() override;

  // Edits the element's sheet in a modal window; refresh runs after every
  // save into the sheet (the project window shows the record anew).
  static void EditElement(TGjsjElement_BanLr& element, TGjCustomProject* project, QWidget* parent,
                          const std::function<void()>& refresh);
  // A window alone on a slab file (shown, not modal; it frees itself on close).
  static TfDef_ban* OpenFile(const std::filesystem::path& name, QWidget* parent);

  SlabEditorModel& Model() { return model_; }
  GraphicViewWidget& NormalView() const { return *normalView_; }
  GraphicViewWidget& PageView() const { return *pageView_; }
  // The normal view and the page view themselves.
  TGclSheetView& View() const;
  TGclPageView& Pages() const;
  // The view that takes the commands: the one shown.
  TTxFigureSetView& CurrentView() const;
  GraphicViewWidget& CurrentViewWidget() const;
  bool PageViewShown() const;
  QAction* Action(SlabCommand command) const { return actions_[static_cast<size_t>(command)]; }
  QDockWidget& InspectorDock() const { return *inspectorDock_; }
  TfDef_Inh* IndexWindow() const { return indexWindow_; }

  // The project whose parameters the calculation preview takes (not owned).
  void SetProject(TGjCustomProject* project) { project_ = project; }
  void EditSheet(TCustomGclSpace* sheet);
  // Reads the file; an error is shown and the drawing stays.  False then.
  bool LoadFile(const std::filesystem::path& name);
  void Run(SlabCommand command);
  void RefreshCommands();
  // Docks the program's inspector here and shows this view's selection.
  void ShowInspector();
  // "普通视图" / "页面视图": the other view is hidden and lets its tool go;
  // the shown one takes the current tool and the focus.
  void ShowPageView(bool pages);

  // The file dialogs (open, or save): the chosen path or nothing.  Tests
  // answer instead of a dialog.
  std::function<std::optional<std::filesystem::path>(bool save)> ChooseFile;
  // "&C 计算器": the main window's calculator, when there is one.
  std::function<void()> OpenCalculator;

 protected:
  // The close question first; Cancel keeps the window.
  void done(int result) override;

 private:
  template <class View>
  View& AddView(GraphicViewWidget*& widget, const char* name);
  // The view's selection reaches the model and the inspector.
  void MakeCurrent(TTxFigureSetView& view);
  void BuildCommands();
  void BuildBars(QMainWindow& main);
  std::optional<std::filesystem::path> DefaultChooseFile(bool save);
  bool SaveAs();
  // "矢量方式定位或块移动", "角度加偏移定位或块移动": the selection tool moves
  // the selection, a multi-point tool takes its next point by the offset.
  void OffsetInput(OffsetInputMode mode);
  void ReplaceFactor(SlabFactor factor);
  void OpenSheetDialog();
  void Calculate();
  void Print(bool withDialog);
  void ToggleDisplay(SlabCommand command);
  std::vector<int32_t> PressedKinds() const;

  SlabEditorModel model_;
  std::unique_ptr<QtSlabDialogs> dialogs_;
  std::unique_ptr<SlabDialogsScope> dialogsScope_;
  std::array<QAction*, kSlabCommandCount> actions_{};
  QStackedWidget* views_ = nullptr;
  GraphicViewWidget* normalView_ = nullptr;
  GraphicViewWidget* pageView_ = nullptr;
  QDockWidget* inspectorDock_ = nullptr;
  QWidget* inspectorPlace_ = nullptr;  // the inspector's place in the dock
  TfDef_Inh* indexWindow_ = nullptr;
  QLabel* hint_ = nullptr;
  TGjCustomProject* project_ = nullptr;  // not owned
  bool showRange_ = false;
  bool showText_ = false;
  bool positionHint_ = true;
};

}  // namespace vornak
