// TfDef_Tkgl "图库管理": the window in which one figure collection is kept.
// Left the collection's tree (its own commands, 装载 / 保存 below them);
// right the pages "图形列表" (tiles of the items), "图形编辑" (the open
// item's drawing with the tool bar) and "公式编辑" (its template text, with
// "察看钢筋" in modes 1 and 2).  The work is LibraryEditorSession's; the
// window asks before unsaved edits are dropped ("将修改部分保存吗?").
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "library/library_editor_session.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace vornak {

class GraphicViewWidget;
class TCustomFiguresView;
class TCustomNodeItem;
class TGjCustomProject;
class TGjtListDoc;
class TTxInheritView;
class TileView;

class TfDef_Tkgl : public QDialog {
  Q_OBJECT
 public:
  // listDoc: the collection's list document (not owned; outlives the
  // window); project: for "察看钢筋" (may be null).
  TfDef_Tkgl(TGjtListDoc& listDoc, int mode, TGjCustomProject* project, QWidget* parent = nullptr);
  ~TfDef_Tkgl() override;

  // Shows the window modally on the collection; the item of startKey (if
  // any) is opened first.  True when the collection changed, whichever
  // button closed the window.
  static bool Edit(QWidget* parent, TGjtListDoc& listDoc, int mode, TGjCustomProject* project,
                   const std::string& startKey = {});

  LibraryEditorSession& Session() { return session_; }
  TTxInheritView& Tree() const { return *tree_; }
  TileView& Tiles() const { return *tiles_; }
  GraphicViewWidget& Editor() const { return *editor_; }
  TCustomFiguresView& EditorView() const;
  QPlainTextEdit& TextEditor() const { return *text_; }
  QTabWidget& Pages() const { return *pages_; }
  QToolBar& ToolBar() const { return *toolBar_; }
  QPushButton& ShowBarsButton() const { return *showBars_; }
  QTableWidget& BarRows() const { return *barRows_; }

  // Opens the item (asking first about unsaved edits of another); false
  // when the user cancelled.  Null: no item is current, the tiles show.
  bool OpenItem(TCustomTxSpaceItem* item);
  // Selects the item of the number in the tree (and so opens it).
  bool SelectItem(const std::string& number);
  // "文件存盘" (asking "确实要保存 ... 修改的部分?" when ask).
  bool SaveItem(bool ask = true);
  // "新建文件".
  void NewDrawing();
  // "察看钢筋": the open template on its defaults; the rows fill BarRows.
  void ShowBars();
  // "装载" / "保存" without their file dialogs.
  int LoadLibrary(const std::filesystem::path& path);
  bool SaveLibrary(const std::filesystem::path& path);
  // Whether the collection differs from what it was when the window opened.
  bool CollectionChanged() const;

 public slots:
  void done(int result) override;

 private:
  QWidget* BuildTreePane();
  QWidget* BuildDrawingPage();
  QWidget* BuildTextPage();
  void NodeSelected(TCustomNodeItem& node);
  void Press(const EditorToolButton& button);
  void RefreshTiles();
  void ShowScriptProblem();
  // Asks about unsaved edits; false: cancelled.
  bool SettleEdits();
  void SyncTextFromEditor();
  std::vector<const TCustomTxSpaceItem*> SelectedItems() const;

  TGjtListDoc& listDoc_;
  TGjCustomProject* project_;
  LibraryEditorSession session_;
  std::string before_;  // the collection when the window opened
  TTxInheritView* tree_;
  QTabWidget* pages_;
  TileView* tiles_;
  GraphicViewWidget* editor_;
  QToolBar* toolBar_;
  QPlainTextEdit* text_;
  QPushButton* showBars_;
  QTableWidget* barRows_;
  bool filling_ = false;  // the text is being filled: its signals are no edits
};

}  // namespace vornak
