// CuttingListWindow: the window of one cutting list (下料单, ".GXW"): the
// pages "配筋表", "重量表" and "接头表" (the report tables over its rows and
// statistics) and "数据表", the rows as a grid whose menu adds "计算",
// "选择图形", "修改参数" and "过滤".  A double click on "图编号" chooses the
// row's figure, on "图参数" edits its bar data.  The window owns its
// cutting list; saves replace the file atomically (the previous one kept as
// ".~XW" when backups are on).  There is no auto-backup.
#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>

class QAction;
class QListWidget;
class QMenu;
class QTabWidget;
class QTableView;

namespace vornak {

class CuttingListAdapter;
class GridTableModel;
class RebarTables;
class ReportWindow;
class TGjylbEntry;
class TXLdProject;

// The save dialog of a cutting list (".GXW") that asks before an existing
// file is replaced; nullopt when the user cancels either.
std::optional<std::filesystem::path> ChooseCuttingListName(QWidget* parent, const std::filesystem::path& directory,
                                                           const std::string& proposedName);

class CuttingListWindow : public QWidget {
  Q_OBJECT
 public:
  // fileName: the file the list was read from, or the proposed name of a
  // new list (isNew).
  CuttingListWindow(std::unique_ptr<TXLdProject> project, std::filesystem::path fileName, bool isNew,
                    QWidget* parent = nullptr);
  ~CuttingListWindow() override;

  TXLdProject& Project() const { return *project_; }
  const std::filesystem::path& FileName() const { return fileName_; }
  bool IsNew() const { return isNew_; }
  bool Modified() const { return modified_; }
  // Whether a save keeps the previous ".GXW" as ".~XW" ("保留备份文件").
  void SetKeepBackup(bool keep) { keepBackup_ = keep; }

  QTabWidget& Pages() const { return *pages_; }
  RebarTables& Tables() const { return *tables_; }
  ReportWindow& TablePage(int index) const { return *tablePages_.at(index); }
  QTableView& Grid() const { return *grid_; }
  QMenu& GridMenu() const { return *gridMenu_; }
  QListWidget& AlarmList() const { return *alarms_; }

  // "计算": every row recalculated, the tables and the grid shown anew; the
  // alarm lines listed below the grid.
  void Calculate();
  // "选择图形" and "修改参数" on the grid's current row; false when there
  // is none or the dialog was cancelled.
  bool ChooseFigure();
  bool EditRow();
  // "过滤": asks for the remark ("输入", "备注="); the rows with that
  // remark, calculated, in a new unnamed window (windowOpened).  Returns it,
  // or null when cancelled.
  CuttingListWindow* Filter();
  CuttingListWindow* FilterBy(const std::string& remark);
  // "增加": an empty row at the end.
  void AddRow();

  // Saves under the file name (a new list asks for one first); false when
  // cancelled or failed (after an error box).
  bool Save();
  bool SaveAs();
  bool SaveTo(const std::filesystem::path& name);

 signals:
  // A window this one opened ("过滤"); the receiver shows it and owns it.
  void windowOpened(CuttingListWindow* window);

 protected:
  // A modified list asks "将修改部分保存在文件 %s 中吗?" ("将修改部分保存吗?"
  // for a new one); Cancel or a failed save keeps the window.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  QMenu* BuildGridMenu();
  void ShowLists();
  void UpdateCaption();
  void SetModified();
  // The row of the grid's current index, or null.
  TGjylbEntry* CurrentRow() const;
  void GridDoubleClicked(int row, int column);

  std::unique_ptr<TXLdProject> project_;
  std::filesystem::path fileName_;
  bool isNew_;
  bool modified_ = false;
  bool keepBackup_ = true;
  std::unique_ptr<RebarTables> tables_;
  std::unique_ptr<CuttingListAdapter> adapter_;
  QTabWidget* pages_;
  std::array<ReportWindow*, 3> tablePages_{};
  QTableView* grid_;
  GridTableModel* model_;
  QMenu* gridMenu_;
  QListWidget* alarms_;
};

}  // namespace vornak
