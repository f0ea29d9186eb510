// DictionaryDialog: "英汉对应表", the labels of the names the program shows
// (a property "QD", a class "TGJLINE", "TPEN.WIDTH"), one row a name: the
// name ("英:") and its label ("汉:").  Labels are edited in place; "增加"
// adds a row for a name the dictionary lacks.  On "确定" every changed row
// with a name and a label goes into the dictionary and the user's file.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "persist/dictionary/dictionary_overlay.h"

class QTableWidget;

namespace vornak {

class DictionaryDialog : public QDialog {
  Q_OBJECT
 public:
  explicit DictionaryDialog(QWidget* parent = nullptr);

  QTableWidget& Table() const { return *table_; }
  // The rows whose label was changed or that were added, both texts
  // trimmed and non-empty; names upper-cased.
  DictionaryOverlay Changes() const;
  // Appends an empty row and starts editing its name.
  void AddRow();

  // Scrolls to the rows of names (a name the dictionary lacks gets a new
  // row of its own, its label empty) and starts editing the first one's
  // label.
  void ShowNames(const std::vector<std::string>& names);

  // Shows the dialog (on names, when given: the inspector's "编辑字典") and
  // saves what it changed; true on "确定".
  static bool Edit(QWidget* parent, const std::vector<std::string>& names = {});

 protected:
  // The label ShowNames chose is edited once the table can show an editor.
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();

  QTableWidget* table_;
  int editOnShow_ = -1;  // the row whose label is edited when shown
  int loadedRows_ = 0;  // the rows read from the dictionary; later ones were added
};

}  // namespace vornak
