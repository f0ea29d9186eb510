// "钢筋图库参数表格管理": the parameter-table definitions of the system
// templates.  Left the templates, right the selected one's figure, its
// default scheme, its parameters' captions ("参数代号", "参数名"), its
// schemes ("表格方案") and the check list of the selected scheme's columns
// with "上移", "下移" and "保存", and a sample grid of those columns.  The
// window edits a copy of the definitions: "确定" gives it back, "取消"
// drops it.  "读入..." and "保存..." read and write ".Gdf" files.
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace vornak {

class GridSchemeEditor;
class TGjTkGridFieldDefList;
class TMbtCollect;

class GridDefinitionsDialog : public QDialog {
  Q_OBJECT
 public:
  // templates: the system templates (not owned; outlive the dialog).
  GridDefinitionsDialog(const TMbtCollect& templates, QWidget* parent = nullptr);
  ~GridDefinitionsDialog() override;

  // "&G 定义参数表格": rebuilds the process-wide definitions from the
  // system templates when there are none, then edits them.  False when the
  // system library is not ready or the window was cancelled.
  static bool Edit(QWidget* parent);

  const TGjTkGridFieldDefList& Definitions() const { return *copy_; }
  GridSchemeEditor& Editor() const { return *editor_; }
  QListWidget& Templates() const { return *templates_; }
  QListWidget& Schemes() const { return *schemes_; }
  QListWidget& Columns() const { return *lines_; }
  QTableWidget& Sample() const { return *sample_; }

  // "读入..." / "保存..." without their file dialogs.
  bool ImportFile(const std::filesystem::path& path);
  bool ExportFile(const std::filesystem::path& path);

 public slots:
  void accept() override;

 private:
  void SelectTemplate(int row);
  void ShowDefinition();
  void ShowLines(int selected);
  void ShowSample();
  void Rebuild();

  const TMbtCollect& systemTemplates_;
  std::unique_ptr<TGjTkGridFieldDefList> copy_;
  std::unique_ptr<GridSchemeEditor> editor_;
  QListWidget* templates_;
  QLabel* figure_;
  QLineEdit* defaultScheme_;
  QTableWidget* parameters_;
  QListWidget* schemes_;
  QListWidget* lines_;
  QTableWidget* sample_;
  bool filling_ = false;  // the widgets are being filled: their signals are not edits
};

// The start-up load: the definitions file named in the settings ("表格定义
// 文件", default "SysGrid.Gdf", looked for in the settings folders) into the
// process-wide list; the error of a file that cannot be read, if any.
std::optional<std::string> LoadStartUpGridDefinitions();

}  // namespace vornak
