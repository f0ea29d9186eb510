// "参数表格": the records of a tree node as a table, one row per record and
// one column per field and parameter, typed into or pasted from a
// spreadsheet.  The component document takes one undo snapshot when the
// table opens, so one undo restores the table as it was opened.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "grid/grid_selection.h"

class QLabel;
class QTableView;

namespace vornak {

class GridTableModel;
class RecordGridAdapter;
class TGjsjkDoc;
class TGjsjkItem;
class TSysIniData;

class TableInputDialog : public QDialog {
  Q_OBJECT
 public:
  // data: the project's system data, whose floors, classes and splice types
  // the cells offer by name (null: only the seismic types and kinds).
  TableInputDialog(TGjsjkDoc& doc, std::vector<TGjsjkItem*> records, const TSysIniData* data,
                   QWidget* parent = nullptr);
  ~TableInputDialog() override;

  QTableView& View() const { return *view_; }
  GridTableModel& Model() const { return *model_; }
  RecordGridAdapter& Adapter() const { return *adapter_; }
  // The view's selection as the grid's kinds; nullopt for a selection that
  // is none of them (the status line says so).
  std::optional<GridSelection> Selection() const;
  // Pastes text (tab-separated lines) over the selection, with the plan's
  // questions; the status line reports what did not go in.
  void Paste(const QString& text);
  // The selection's text, as the clipboard gets it.
  QString CopiedText() const;
  QString Status() const;

 public slots:
  void accept() override;

 private:
  void ShowStatus(const QString& text);

  std::unique_ptr<RecordGridAdapter> adapter_;
  QTableView* view_;
  GridTableModel* model_;
  QLabel* status_;
};

}  // namespace vornak
