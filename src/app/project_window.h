// TfDef_Gjsj: the window of one open project: the calculation tree of
// floors, classes, component numbers and records on the left, the selected
// record's fields or the node's records on the right.
#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "app/project_opener.h"

class QFormLayout;
class QListWidget;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QLabel;

namespace vornak {

class TCustomNodeItem;
class TGjsjInheritView;
class TGjsjkItem;
class TGjProject;

class TfDef_Gjsj : public QWidget {
  Q_OBJECT
 public:
  // Takes the opened project.  fileName: where it is saved; isNew: not
  // yet saved anywhere (Save asks for a name).
  TfDef_Gjsj(OpenedProject project, std::filesystem::path fileName, bool isNew, QWidget* parent = nullptr);
  ~TfDef_Gjsj() override;

  TGjProject& Project() const;
  TGjsjInheritView& TreeView() const { return *treeView_; }
  const std::filesystem::path& FileName() const { return fileName_; }
  bool IsNew() const { return isNew_; }
  bool Modified() const { return modified_; }
  void SetModified(bool on);
  // The record whose fields are shown, or null.
  TGjsjkItem* CurrentRecord() const { return currentRecord_; }

  // Saves under the file name (a new project asks for one); false when
  // cancelled or failed (the error was shown).
  bool Save();
  bool SaveAs();

 signals:
  void fileNameChanged();

 protected:
  // "将修改部分保存吗?" for a modified project; Cancel keeps the window.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  void NodeSelected(TCustomNodeItem& node);
  void ShowRecordFields(const TGjsjkItem& record);
  void ShowRecordList(const TCustomNodeItem& node);
  void FillChildren(const TCustomNodeItem& node);
  void UpdateCaption();
  bool SaveTo(const std::filesystem::path& path);

  OpenedProject project_;
  std::filesystem::path fileName_;
  bool isNew_;
  bool modified_ = false;
  TGjsjkItem* currentRecord_ = nullptr;  // a record of the project; not owned
  TGjsjInheritView* treeView_;
  QListWidget* childrenList_;
  QListWidget* errorList_;
  QTabWidget* pages_;
  QStackedWidget* graphicPage_;
  QWidget* fieldsPanel_;
  QFormLayout* fields_;
  QTreeWidget* recordList_;
};

}  // namespace vornak
