// "选择分项工程": the catalogue of component classes on four pages (主体结构,
// 零星构件, 2000定额, 自定义), a splice type and the diameter above which it
// is used.  OK gives the chosen class; the caller decides what to do with it.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace vornak {

class TDjlxk;
class TFXGCKEntry;
class TFxgck;

class ClassChooserDialog : public QDialog {
  Q_OBJECT
 public:
  // The pages show the process-wide catalogue; splices the project's types.
  ClassChooserDialog(const TDjlxk& splices, QWidget* parent = nullptr);
  ~ClassChooserDialog() override;

  // The class of the current row (null when none), the splice type chosen
  // (0: the class's own) and the threshold diameter typed (0: the class's).
  const TFXGCKEntry* Chosen() const;
  int SpliceType() const;
  double Threshold() const;

 private:
  void AddPage(const TFxgck& table, const QString& title);

  QTabWidget* pages_;
  QComboBox* splice_;
  QLineEdit* threshold_;
  std::vector<const TFxgck*> tables_;  // the catalogue's, one a page; not owned
};

}  // namespace vornak
