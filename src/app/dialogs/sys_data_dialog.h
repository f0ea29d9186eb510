// "定义工程数据" / "定义系统数据": a working copy of a project's or the
// program's system data edited page by page: the project description, the
// floor table, the class and splice tables, the calculation options, the
// common parameters, the weight tables and the common texts.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QLineEdit;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace vornak {

class GridAdapter;
class GridTableModel;
class TSysIniData;

class SysDataDialog : public QDialog {
  Q_OBJECT
 public:
  // The pages, in order.
  enum Page { kDescriptionPage, kFloorPage, kClassPage, kCalcSettingsPage, kCalcParamPage, kWeightPage, kTextsPage };
  // The grids.
  enum Grid { kFloors, kClasses, kSplices, kWeights, kTwistedWeights, kGridCount };

  // data is edited in place; the caller keeps it apart from what it edits
  // until the dialog is accepted.
  SysDataDialog(TSysIniData& data, std::string_view caption, QWidget* parent = nullptr);
  ~SysDataDialog() override;

  QTabWidget& Pages() const { return *pages_; }
  QTableView& GridView(Grid grid) const { return *views_[grid]; }
  QTableWidget& Parameters() const { return *parameters_; }

  // Writes what is still being typed into the data; false, with the refused
  // cells named in the status line, when a grid refused one.
  bool Commit();
  void accept() override;

 private:
  QWidget* BuildDescriptionPage();
  QWidget* BuildGridPage(std::initializer_list<Grid> grids, std::string_view note);
  QWidget* BuildCalcSettingsPage();
  QWidget* BuildParameterPage();
  QWidget* BuildTextsPage();
  QWidget* BuildGrid(Grid grid);
  void AddRow(Grid grid);
  void DeleteRow(Grid grid);

  TSysIniData& data_;
  QTabWidget* pages_;
  QLabel* status_;
  std::array<std::unique_ptr<GridAdapter>, kGridCount> adapters_;
  std::array<GridTableModel*, kGridCount> models_{};
  std::array<QTableView*, kGridCount> views_{};
  QTableWidget* parameters_ = nullptr;
  // What the plain fields write back on Commit.
  std::vector<std::function<void()>> writers_;
};

}  // namespace vornak
