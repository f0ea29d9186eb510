// TfDef_Gjsj: the window of one open project: the calculation tree of
// floors, classes, component numbers and records on the left, on the right
// the selected record's fields or the node's records, and the six rebar
// tables of the selected node, each on a page of its own with the report
// window's printing and export.  "计算" calculates the selected node with
// a progress dialog that can cancel; the alarm lines of the run are listed
// under the tree ("错误信息"), a double-click goes to the record.  Its file commands (save, save as,
// password, closing) go through the project lifecycle.
#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QFormLayout;
class QListWidget;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QLabel;
class QListWidgetItem;

namespace vornak {

class TCustomNodeItem;
class TGjsjInheritView;
class TGjsjkItem;
class TGjProject;
class OpenProject;
class ProjectSession;
class RebarTables;
class ReportWindow;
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
  // The record whose fields are shown, or null.
  TGjsjkItem* CurrentRecord() const { return currentRecord_; }
  // The six tables of the selected node and the pages that show them, in
  // the order of kRebarTableNames.
  RebarTables& Tables() const { return *tables_; }
  ReportWindow& TablePage(int index) const { return *tablePages_.at(index); }
  QTabWidget& Pages() const { return *pages_; }
  // The alarm list of the last calculation; hidden while it is empty.
  QListWidget& AlarmList() const { return *errorList_; }
  // The node the tree selects, or null.
  TCustomNodeItem* SelectedNode() const;

  // "计算": the selected node's records calculated, the progress dialog
  // shown and asked for a cancel, then the alarm list and the tables
  // refreshed.  False when nothing is selected or the run was cancelled.
  bool Calculate();

  // The file commands of the project: true when it was saved (the password
  // changed); a refusal, Cancel or a failure shown in a box gives false.
  bool Save();
  bool SaveAs();
  bool ChangePassword();
  // Applies what is still being typed into the tree before a save.
  void CommitPendingEdits();

 protected:
  // Asks through the session whether to save ("将修改部分保存吗?" or "将修改
  // 部分保存在文件 %s 中吗?..."); Cancel, or a save that fails, keeps the
  // window open.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  void NodeSelected(TCustomNodeItem& node);
  void ShowRecordFields(const TGjsjkItem& record);
  void ShowRecordList(const TCustomNodeItem& node);
  void FillChildren(const TCustomNodeItem& node);
  // The tables take the results stored with the records below node,
  // gathered by the calculation's reload (summaries included).
  void ShowNodeTables(const TCustomNodeItem& node);
  void ShowAlarms(const std::vector<AlarmLine>& alarms);
  void AlarmChosen(QListWidgetItem* line);
  void UpdateCaption();

  ProjectSession& session_;
  // Owned by the session; null once closed, when the project's documents
  // have let go of the views.
  OpenProject* project_;
  TGjsjkItem* currentRecord_ = nullptr;  // a record of the project; not owned
  TGjsjInheritView* treeView_;
  QListWidget* childrenList_;
  QListWidget* errorList_;
  QTabWidget* pages_;
  QStackedWidget* graphicPage_;
  QWidget* fieldsPanel_;
  QFormLayout* fields_;
  QTreeWidget* recordList_;
  std::unique_ptr<RebarTables> tables_;
  std::unique_ptr<NodeResults> results_;  // what the tables show now
  std::array<ReportWindow*, 6> tablePages_{};
};

// The text after "计算项目:" of a node: "整个工程" for the root, else the
// descriptions of its levels below the root joined by ";".
std::string CalcItemText(const TCustomNodeItem& node);

}  // namespace vornak
