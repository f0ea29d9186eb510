// "参数表格": the records of a tree node as a table, one row per record and
// one column per field and parameter, typed into, pasted from a spreadsheet
// or read from a file; from the layout window the same table over its
// layouts.  The document of the rows takes one undo snapshot when the table
// opens, so one undo restores the table as it was opened.  Beside
// the grid the preview draws the current row's figure while the linkage
// switch is on.  An editor still open is committed before any command and
// before closing; a row whose cells were refused keeps the window open on
// that row.
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grid/grid_files.h"
#include "grid/grid_selection.h"
#include "grid/ui/template_delegate.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

namespace vornak {

class BoxEditor;
class ElementGridAdapter;
class GraphicViewWidget;
class GridTableModel;
class RecordGridAdapter;
class TCustomGjInput;
class TCustomListDoc;
class TDocument;
class TGjPjkItem;
class TGjsjkDoc;
class TGjsjkItem;
class TShowFiguresDoc;
class TSysIniData;

class TableInputDialog : public QDialog {
  Q_OBJECT
 public:
  // data: the project's system data, whose floors, classes and splice types
  // the cells offer by name (null: only the seismic types and kinds).
  TableInputDialog(TGjsjkDoc& doc, std::vector<TGjsjkItem*> records, const TSysIniData* data,
                   QWidget* parent = nullptr);
  // The layout window's table: layouts of doc's list (stirrup layouts or a
  // beam's spans), in the order shown.
  TableInputDialog(TCustomListDoc& doc, std::vector<TGjPjkItem*> layouts, const TSysIniData* data,
                   QWidget* parent = nullptr);
  ~TableInputDialog() override;

  // The figure chooser the 图库编号 cells' "…" opens (none: the button is
  // disabled).
  void SetTemplateChooser(TemplateChooser chooser);

  QTableView& View() const { return *view_; }
  GridTableModel& Model() const { return *model_; }
  ElementGridAdapter& Adapter() const { return *adapter_; }
  // The adapter of a table of records (std::bad_cast for layouts).
  RecordGridAdapter& RecordAdapter() const;
  GraphicViewWidget& Preview() const { return *preview_; }
  // The element the preview shows (null: none).
  const TShowFiguresDoc& PreviewDocument() const { return *figures_; }
  // The view's selection as the grid's kinds; nullopt for a selection that
  // is none of them (the status line says so).
  std::optional<GridSelection> Selection() const;
  // The shown columns in the order shown.
  std::vector<int> VisibleColumns() const;
  QString Status() const;

  // ---- commands (each commits an open editor first)
  // Pastes text (tab-separated lines) over the selection, with the plan's
  // questions; the status line reports what did not go in.
  void Paste(const QString& text);
  // The selection's text, as the clipboard gets it.
  QString CopiedText() const;
  // "增加": a new row before the current one, as the add mode says.
  void AddRow();
  // "删除"/"清空" of the selection after its question.
  void DeleteOrClear();
  // "填充": every cell of the selected block or columns takes a text asked
  // for (the key and kind columns only when nothing else is selected).
  void Fill();
  // "自动调整列宽": each column as wide as its longest text; a column
  // without any text is hidden.
  void FitColumns();
  // The preview's "打印" after its print dialog: the current row's figure
  // on the current printer.
  void PrintFigure();
  // 字体: the grid's font; the rows follow its height.
  void SetGridFont(const QFont& font);
  // "剪切": "复制", then "删除"/"清空" of the selection.
  void Cut();
  // "自动调整行高": each row as high as its cells need, wrapped at their
  // columns' widths.
  void FitRows();
  // "定义显示字段": the columns' captions with check marks; OK shows the
  // checked ones.
  void ChooseColumns();
  // "定义转出格式": the separator of text files (tab at first).
  const ExportFormat& TextFormat() const { return format_; }
  void SetTextFormat(const ExportFormat& format) { format_ = format; }
  // "转出文本": the rows into a file of the kind (text: the selection's
  // export text with the text format); an existing file is replaced only
  // after the question.  False when nothing was written (the status line
  // says why).
  bool ExportFile(const std::filesystem::path& path, GridFileKind kind);
  // "转入文本": a text or CSV file over the selection, as a paste.
  bool ImportFile(const std::filesystem::path& path, GridFileKind kind);
  // "保存显示字段": the shown columns' order and widths under a name asked
  // for; "取出显示字段": a saved layout chosen from the file's.
  void SaveLayoutAs();
  void LoadLayoutChosen();
  // "打印预览" of the shown columns.
  void ShowPrintPreview();
  // The add mode box and the linkage switch (kept for the run).
  void SetAddMode(int mode);
  void SetLinkage(bool on);
  // "显示构件参数": shows or hides the record fields but 构件编号.
  void ShowRecordFields(bool show);
  // "显示图形数据": the current row's figure in the preview whatever the
  // linkage switch says; with the linkage off it stays until the next press.
  void ShowRowFigure();

 public slots:
  // Commits the open editor and posts the edited row; a row with refused
  // cells keeps the window open on it with the message.
  void accept() override;
  void reject() override;

 private:
  void BuildGrid();
  void BuildTools(QWidget* tools);
  QMenu* BuildMenu();
  QWidget* BuildPreviewPage();
  // The table over rows of undoDoc.
  TableInputDialog(TDocument& undoDoc, std::unique_ptr<ElementGridAdapter> adapter, const TSysIniData* data,
                   QWidget* parent);
  void OpenAdapter(std::unique_ptr<ElementGridAdapter> adapter);
  void ShowFigureOf(int row);
  void SizeColumns();
  // Writes the open editor's text; false when its row refused a cell.
  bool CommitEditor();
  bool PostEdited();
  void RefreshPreview();
  void Reload();
  void ShowStatus(const QString& text);
  int CurrentRow() const;
  // Boxes of the preview typed in place: the value goes into the row's
  // cell, which posts it, so grid and figure always agree.
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool EditPreviewBox(TCustomGjInput* box);
  void PreviewBoxEdited(const QString& text, int step);
  void ChooseOnlyTemplate();
  void ApplyChosenScheme();

  const TSysIniData* data_;
  std::unique_ptr<ElementGridAdapter> adapter_;
  std::unique_ptr<TShowFiguresDoc> figures_;
  TemplateChooser chooser_;
  QTableView* view_;
  GridTableModel* model_ = nullptr;
  GraphicViewWidget* preview_;
  QWidget* previewPage_ = nullptr;  // the preview and its zoom buttons
  QLabel* status_;
  BoxEditor* boxEditor_ = nullptr;       // the editor over a preview box
  TCustomGjInput* editedBox_ = nullptr;  // the box it edits; not owned
  QCheckBox* raw_ = nullptr;
  QComboBox* addMode_ = nullptr;
  QToolButton* linkage_ = nullptr;
  QToolButton* showFigure_ = nullptr;  // "显示图形数据", offered while the linkage is off
  QComboBox* schemes_ = nullptr;
  ExportFormat format_;
  std::string onlyTemplate_;  // "限定类型": the template the rows were limited to
  int lastRefused_ = 0;       // cells refused by the last edit of the model
};

}  // namespace vornak
