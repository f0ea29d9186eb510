// TfDef_GjPj, the layout window "箍筋配筋管理": a list of stirrup layouts
// (the project's library) or of a beam's spans as a tree on the left; on
// the right "图形界面", the current layout's template with its values
// typed into its boxes in place (or the tiles of all layouts when none is
// current), and "参数表", its values as text.  In choice mode a click on a
// tile answers that layout.  The rules are LayoutManager's
// (shell/layout_manager.h); this class builds the widgets and forwards.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/ui/tx_inherit_view.h"
#include "shell/layout_manager.h"

class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace vornak {

class BoxEditor;
class GraphicViewWidget;
class TCustomGjInput;
class TCustomGjsjElement;
class TDataList;
class TGjCustomProject;
class TSysIniData;
class TileView;

// The layout tree: its nodes are renamed through the window, and the
// generic menu has "检索次序" too.
class TGjPjListTreeView : public TTxListTreeView {
  Q_OBJECT
 public:
  explicit TGjPjListTreeView(QWidget* parent = nullptr);
  // A layout node's text was edited.
  std::function<void(TLayoutNode&, const std::string&)> OnEditLayout;
  // After every command of the menu has run (name of the item).
  std::function<void(const QString&)> OnMenuCommand;
  void NodeEdited(QTreeWidgetItem* node, std::string text) override;
  void MenuClick(QAction* item) override;
};

class TGjPjInheritView : public TTxInheritView {
  Q_OBJECT
 public:
  explicit TGjPjInheritView(QWidget* parent = nullptr);
  TGjPjListTreeView& LayoutTree() const { return static_cast<TGjPjListTreeView&>(*TreeView()); }
  // Added layouts place themselves below the root, and are selected.
  NodePath GetRootPath() const override;
  // Pasted layouts keep their numbers.
  std::vector<NodePath> GetTargetPaths() const override { return {NodePath{}}; }
};

class TfDef_GjPj : public QDialog {
  Q_OBJECT
 public:
  // Edits or chooses from doc (not owned; it outlives the window), opened
  // on the layout numbered number (none: the root).  project: where the
  // boxes' common bar data come from (may be null).
  TfDef_GjPj(TCustomListDoc& doc, LayoutWindowMode mode, const std::string& number, const TGjCustomProject* project,
             QWidget* parent = nullptr);
  ~TfDef_GjPj() override;

  // ChooseLayout's window: the project's layouts in choice mode; the chosen
  // number, or nothing when cancelled.
  static std::optional<std::string> Choose(TGjCustomProject& project, const std::string& current, QWidget* parent);
  // A set template's double click: "梁配筋管理" on its span list (spans,
  // not owned), in list order; other lists are not spans and open nothing.
  // True when the window was shown.
  static bool ManageSpans(TDataList& spans, QWidget* parent);

  LayoutManager& Manager() const { return *manager_; }
  TGjPjInheritView& Tree() const { return *tree_; }
  TileView& Tiles() const { return *tiles_; }
  GraphicViewWidget& InputView() const { return *inputView_; }
  BoxEditor& BoxEdit() const { return *boxEditor_; }
  QPlainTextEdit& ParamText() const { return *paramText_; }
  QTabWidget& Pages() const { return *pages_; }
  // Opens the editor over a box of the current layout (false: not one).
  bool EditBox(TCustomGjInput* box);
  // Selects the layout's node in the tree (it becomes current).
  void SelectLayout(const TGjPjkItem* layout);
  // "参数表格": the list's layouts as a table (modal); the tree, the tiles
  // and the current layout show what it changed.
  void OpenTableInput();

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  QWidget* BuildGraphicPage();
  QWidget* BuildButtons();
  // Shows what the manager holds: the input view or the tiles, the text.
  void ShowState();
  void FillTiles();
  void TileClicked(int row);
  void PageChanged(int page);
  void MenuCommandDone(const QString& name);
  void EditLayoutNode(TLayoutNode& node, const std::string& text);
  void DefineIndexOrder();
  void CopyParameters();
  void BoxEditFinished(const QString& text, int step);
  TCustomGjsjElement* CurrentElement() const;

  std::unique_ptr<LayoutManager> manager_;
  std::vector<std::string> commonBarData_;  // the boxes' choices of bar data
  const TSysIniData* sysData_ = nullptr;    // the project's, for the table; may be null
  const TGjPjkItem* shownLayout_ = nullptr;  // what the input view was fitted to
  int shownRevision_ = -1;                   // the text revision shown
  bool loadingText_ = false;
  TCustomGjInput* editedBox_ = nullptr;      // a box of the current template; not owned
  TGjPjInheritView* tree_;
  QTabWidget* pages_;
  QStackedWidget* graphicPage_;
  GraphicViewWidget* inputView_;
  BoxEditor* boxEditor_;
  TileView* tiles_;
  QPlainTextEdit* paramText_;
};

}  // namespace vornak
