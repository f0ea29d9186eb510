// "钢筋图库参数表格管理": the parameter-table definitions of the system
// templates.  Left the tree of the templates; right, on "图形界面", the
// tiles of all templates (a double click selects one in the tree) or the
// selected one's figure alone with its zoom and print buttons; below, its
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

class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vornak {

class GraphicViewWidget;
class GridSchemeEditor;
class TCustomTxSpaceItem;
class TGjTkGridFieldDefList;
class TMbtCollect;
class TShowItemDoc;
class TileView;

class GridDefinitionsDialog : public QDialog {
  Q_OBJECT
 public:
  // templates: the system templates (not owned; outlive the dialog).
  GridDefinitionsDialog(TMbtCollect& templates, QWidget* parent = nullptr);
  ~GridDefinitionsDialog() override;

  // "&G 定义参数表格": rebuilds the process-wide definitions from the
  // system templates when there are none, then edits them.  False when the
  // system library is not ready or the window was cancelled.
  static bool Edit(QWidget* parent);

  const TGjTkGridFieldDefList& Definitions() const { return *copy_; }
  GridSchemeEditor& Editor() const { return *editor_; }
  // The tree of the templates: a template's node holds its number in
  // Qt::UserRole.
  QTreeWidget& Templates() const { return *templates_; }
  TileView& Tiles() const { return *tiles_; }
  GraphicViewWidget& FigureView() const { return *figureView_; }
  // Whether "图形界面" shows the tiles (else the selected template's figure).
  bool ShowsTiles() const;
  // Selects the template's node in the tree (false: no such template).
  bool SelectTemplate(const std::string& number);
  QListWidget& Schemes() const { return *schemes_; }
  QListWidget& Columns() const { return *lines_; }
  QTableWidget& Sample() const { return *sample_; }

  // "读入..." / "保存..." without their file dialogs.
  bool ImportFile(const std::filesystem::path& path);
  bool ExportFile(const std::filesystem::path& path);

 public slots:
  void accept() override;

 private:
  QWidget* BuildGraphicPage();
  void PrintFigure();
  void FillTree();
  // The tree's current node: a template's shows its figure and definition,
  // any other the tiles.
  void NodeSelected(QTreeWidgetItem* node);
  void ShowTemplate(TCustomTxSpaceItem* item);
  void ShowTiles();
  std::string CurrentNumber() const;
  void ShowDefinition();
  void ShowLines(int selected);
  void ShowSample();
  void Rebuild();

  TMbtCollect& systemTemplates_;
  std::unique_ptr<TGjTkGridFieldDefList> copy_;
  std::unique_ptr<GridSchemeEditor> editor_;
  std::unique_ptr<TShowItemDoc> figure_;  // the selected template's figure
  QTreeWidget* templates_;
  QStackedWidget* graphic_;
  TileView* tiles_;
  GraphicViewWidget* figureView_;
  bool tilesDrawn_ = false;  // the tiles are drawn when first shown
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
