// The window "帮助" of "数据输入帮助": the help templates of the built-in
// list "图库填法说明", one at a time, chosen from the list on the left and
// drawn large on the right.
#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QListWidget;

namespace vornak {

class TMbtCollect;

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  ~HelpWindow() override;

  // Shows the window modal; a program without help templates says so.
  static void Show(QWidget* parent);

  // The number of each template, in list order.
  QListWidget& List() const { return *list_; }
  // The chosen template's picture.
  QLabel& Page() const { return *page_; }
  int TemplateCount() const;

 private:
  void ShowTemplate(int row);

  std::unique_ptr<TMbtCollect> templates_;
  QListWidget* list_;
  QLabel* page_;
};

}  // namespace vornak
