// TfDef_Gjsj: the window of one open project.  Left, the calculation tree
// of floors, classes, component numbers and records, the selected node's
// children and the alarm list of the last calculation ("错误信息", a
// double-click goes to the record).  Right, "图形界面": the selected
// record's template with its values, typed into its boxes in place (a
// click opens a box, Enter and Tab go on in input order), or the node's
// records as tiles or as a list; "参数表": the record's entered values as
// text; then the six rebar tables of the selected node, each with the report
// window's printing and export, and the node's cutting optimisation
// ("下料优化").  Components are added, changed, cloned,
// re-indexed and changed in bulk through the commands of the project
// command table (shell/project_commands.h); the file commands go through
// the project lifecycle.
#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/ui/node_list_tree_view.h"
#include "shell/component_info.h"
#include "shell/project_commands.h"
#include "uikit/command_actions.h"

class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vornak {

class BoxEditor;
class CutPlanPage;
class TCustomGraphicView;
class GraphicViewWidget;
class TCustomGjInput;
class TCustomGjNodeItem;
class TCustomGjsjElement;
class TCustomNodeItem;
class TGjsjInheritView;
class TGjsjkItem;
class TGjProject;
class TShowFiguresDoc;
class TZgLrk;
class OpenProject;
class ProjectSession;
class RebarTables;
class ReportWindow;
class RowExplanationPanel;
class TileView;
struct NodeResults;
struct AlarmLine;

class TfDef_Gjsj : public QWidget {
  Q_OBJECT
 public:
  // Shows project, which session opened and owns; the window closes it
  // through the session (closeEvent).
  TfDef_Gjsj(ProjectSession& session, OpenProject& project, QWidget* parent = nullptr);
  ~TfDef_Gjsj() override;

  // The open project; the window is not used after it closed it.
  OpenProject& Opened() const { return *project_; }
  bool Shows(const OpenProject& project) const { return project_ == &project; }
  // Closed through the session: the window waits for its deletion.
  bool Closed() const { return !project_; }
  TGjProject& Project() const;
  TGjsjInheritView& TreeView() const { return *treeView_; }
  const std::filesystem::path& FileName() const;
  bool IsNew() const;
  // The record whose template is shown, or null.  Dropped whenever the
  // records may have been freed (a delete, an undo, a rebuilt tree).
  TGjsjkItem* CurrentRecord() const { return currentRecord_; }
  // The six tables of the selected node and the pages that show them, in
  // the order of kRebarTableNames.
  RebarTables& Tables() const { return *tables_; }
  ReportWindow& TablePage(int index) const { return *tablePages_.at(index); }
  // Beside the pages, shown with the 配筋表 page: why a row has its length.
  RowExplanationPanel& Explanation() const { return *explanation_; }
  QTabWidget& Pages() const { return *pages_; }
  // "下料优化": the cutting optimisation of the node the tables show.
  CutPlanPage& CutPlan() const { return *cutPlanPage_; }
  // The alarm list of the last calculation; hidden while it is empty.
  QListWidget& AlarmList() const { return *errorList_; }
  // The node the tree selects, or null.
  TCustomNodeItem* SelectedNode() const;
  // The input view of "图形界面" and its document, the box editor over it,
  // the tiles and the list of a node's records, the text of "参数表".
  GraphicViewWidget& InputView() const { return *inputView_; }
  TShowFiguresDoc& FigureDoc() const { return *figureDoc_; }
  BoxEditor& BoxEdit() const { return *boxEditor_; }
  TileView& RecordTiles() const { return *recordTiles_; }
  QTreeWidget& RecordList() const { return *recordList_; }
  QPlainTextEdit& ParamText() const { return *paramText_; }
  QListWidget& ChildrenList() const { return *childrenList_; }

  // ---- commands (the tree's menu, the record list's, the main window's)
  QAction* Action(ProjectCommand command) const { return (*commands_)[command]; }
  ProjectWindowState State() const;
  // Applies the commands' states; called after every change of selection,
  // document or page.
  void RefreshCommands();
  void Run(ProjectCommand command);

  // "增加": a new component under the selected node through "定义数据项参数";
  // false when cancelled.
  bool AddComponent();
  // The current record's values in "定义数据项参数".
  bool EditComponent();

  // "计算": the selected node's records calculated, the progress dialog
  // shown and asked for a cancel, then the alarm list and the tables
  // refreshed.  False when nothing is selected or the run was cancelled.
  bool Calculate();
  // "计算" on the root of the tree for a program that drives this one: every
  // record calculated, no question and no dialog; the alarm list and the
  // tables shown as after "计算".  The root's results (valid until the tables
  // change again), or null when the tree is empty.
  const TCustomGjNodeItem* CalculateWholeProject();
  // A calculation runs: the window does not close meanwhile.
  bool Pinned() const { return pins_ > 0; }
  // "保存料单": the selected node's cutting list saved as a ".GXW" (a node
  // with records never calculated is calculated first); the name asked for
  // (SaveCuttingListTo takes it given).  False when cancelled or failed.
  bool SaveCuttingList();
  bool SaveCuttingListTo(const std::filesystem::path& name);

  // ---- in-place editing of the current record's boxes
  // Opens the editor over the box (false: no record, or not its box).
  bool EditBox(TCustomGjInput* box);
  // The box being edited, or null.
  TCustomGjInput* EditedBox() const { return editedBox_; }

  // The file commands of the project: true when it was saved (the password
  // changed); a refusal, Cancel or a failure shown in a box gives false.
  bool Save();
  bool SaveAs();
  bool ChangePassword();
  // Applies what is still being typed (a tree node's text, a box, the
  // "参数表" text) before a save, a calculation or an export.
  void CommitPendingEdits();

  // ---- the view of the active page (the main window's view commands)
  // The table page shown (下料优化's report window on that page), or null
  // on "图形界面" and "参数表".
  ReportWindow* ShownTable() const;
  // The input view while "图形界面" shows a record's figure, the table's
  // view on a table page, else null.
  TCustomGraphicView* PageView() const;

 signals:
  // The window's commands were refreshed (a selection, a page, an edit):
  // the main window's commands follow.
  void commandsRefreshed();

 protected:
  // Asks through the session whether to save ("将修改部分保存吗?" or "将修改
  // 部分保存在文件 %s 中吗?..."); Cancel, or a save that fails, keeps the
  // window open.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class RecordWatcher;
  void BuildLayout();
  void BuildCommands();
  QWidget* BuildGraphicPage();
  void NodeSelected(TCustomNodeItem& node);
  void ShowRecord(TGjsjkItem& record);
  void ShowNodeRecords(const TCustomNodeItem& node);
  void FillChildren(const TCustomNodeItem& node);
  // The tables take the results stored with the records below node,
  // gathered by the calculation's reload (summaries included).
  void ShowNodeTables(const TCustomNodeItem& node);
  void ShowAlarms(const std::vector<AlarmLine>& alarms);
  void AlarmChosen(QListWidgetItem* line);
  void UpdateCaption();
  void PageChanged(int page);
  void ShowExplanation(bool shown);

  // The current record's element, or null.
  TCustomGjsjElement* CurrentElement() const;
  // The current record goes: the input view shows nothing, the box editor
  // closes without writing.
  void DropRecord();
  // Pending edits of the current record are written into it.
  void LeaveRecord();
  void LoadParamText();
  void ApplyParamText();
  void BoxEditFinished(const QString& text, int step);
  void RecordChanged();
  // The tree node of the record, found by its key path, made current.
  void SelectRecord(const TGjsjkItem& record);
  std::vector<std::string> RecordPath(const TGjsjkItem& record) const;
  // The deepest tree node along path (a record's path reaches its leaf
  // before its last index field); null when not even the root is there.
  QTreeWidgetItem* NodeAlong(const std::vector<std::string>& path) const;
  void SelectPath(const std::vector<std::string>& path);
  void SetIndexOrder(const std::string& fields);
  void DefineIndexOrder();
  void CloneSelected();
  void RunBatch(ProjectCommand command);
  void OpenTableInput();
  // "箍筋配筋库": the project's layouts in "箍筋配筋管理".
  void OpenLayoutLibrary();
  // "梁配筋": the current beam record's spans in the same window; the record
  // needs calculation when they changed.
  void OpenBeamSpans();
  // "输入桩数据": the window's pile list in the pile dialog, then the records
  // of its codes on the chosen floor and class.
  void InputPiles();

  ProjectSession& session_;
  // Owned by the session; null once closed, when the project's documents
  // have let go of the views.
  OpenProject* project_;
  TGjsjkItem* currentRecord_ = nullptr;  // a record of the project; not owned
  TCustomGjInput* editedBox_ = nullptr;  // a box of its template; not owned
  std::optional<ComponentInfo> remembered_;  // the values confirmed last
  std::unique_ptr<CommandActions<ProjectCommand, kProjectCommands.size()>> commands_;
  std::unique_ptr<TShowFiguresDoc> figureDoc_;
  std::unique_ptr<RecordWatcher> watcher_;
  TGjsjInheritView* treeView_;
  QListWidget* childrenList_;
  QListWidget* errorList_;
  QSplitter* splitter_;
  QTabWidget* pages_;
  QStackedWidget* graphicPage_;
  GraphicViewWidget* inputView_;
  BoxEditor* boxEditor_;
  TileView* recordTiles_;
  QTreeWidget* recordList_;
  QPlainTextEdit* paramText_;
  bool showTiles_ = true;  // a node's records as tiles, else as a list
  int pins_ = 0;           // calculations running on the project
  int lastPage_ = 0;
  std::unique_ptr<RebarTables> tables_;
  std::unique_ptr<NodeResults> results_;  // what the tables show now
  std::array<ReportWindow*, 6> tablePages_{};
  CutPlanPage* cutPlanPage_ = nullptr;  // after the six tables
  RowExplanationPanel* explanation_ = nullptr;
  std::unique_ptr<TZgLrk> piles_;  // the pile list, kept for the next pile input
};

// The text after "计算项目:" of a node: "整个工程" for the root, else the
// descriptions of its levels below the root joined by ";".
std::string CalcItemText(const TCustomNodeItem& node);

}  // namespace vornak
