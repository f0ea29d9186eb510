// "定义转出方式" ("定义转出格式" of the grid's menu): the separator kind of
// the text files the grid exports and imports, and the special separator.
#pragma once

#include <QDialog>

#include "grid/grid_text.h"

class QButtonGroup;
class QLineEdit;

namespace vornak {

class ExportFormatDialog : public QDialog {
  Q_OBJECT
 public:
  ExportFormatDialog(const ExportFormat& format, QWidget* parent = nullptr);

  // The format as the dialog shows it now.
  ExportFormat Format() const;
  void SetFormat(const ExportFormat& format);

 public slots:
  // An empty special separator is refused: the dialog stays open.
  void accept() override;

 private:
  QButtonGroup* kinds_;
  QLineEdit* special_;
};

}  // namespace vornak
